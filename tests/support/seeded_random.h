#pragma once

// No test framework here: the soak and the fuzzers draw from it too.

#include <cstdint>
#include <random>

#include "platform/random.h"

namespace qm::test {

// Chance that repeats from run to run: the same seed gives the same field.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed = 7) : m_engine{seed} {}
    [[nodiscard]] double nextDouble() override { return std::uniform_real_distribution<double>{0.0, 1.0}(m_engine); }
    [[nodiscard]] std::int64_t nextInt(std::int64_t n) override
    {
        if (n < 1) return 0;
        return std::uniform_int_distribution<std::int64_t>{0, n - 1}(m_engine);
    }

private:
    std::mt19937_64 m_engine;
};

} // namespace qm::test
