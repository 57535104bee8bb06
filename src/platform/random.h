#pragma once

#include <cstdint>
#include <random>

namespace qm {

// Chance, injected so that tests can script every draw.
class Random {
public:
    virtual ~Random() = default;
    // Uniform in [0, 1).
    [[nodiscard]] virtual double nextDouble() = 0;
    // Uniform in 0..n-1; n must be at least 1 (0 is answered for anything less).
    [[nodiscard]] virtual std::int64_t nextInt(std::int64_t n) = 0;
};

// A generator seeded from the system: the one a session draws from.
class SystemRandom final : public Random {
public:
    SystemRandom();
    [[nodiscard]] double nextDouble() override;
    [[nodiscard]] std::int64_t nextInt(std::int64_t n) override;

private:
    std::mt19937_64 m_engine;
};

} // namespace qm
