#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "platform/random.h"

namespace qm::test {

// A Random that answers from queued draws, in order, so chance is exact.
// Real and whole-number draws have separate queues. Running dry, or a queued
// whole number outside 0..n-1, fails the current test.
class ScriptedRandom final : public Random {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> doubles, std::initializer_list<std::int64_t> ints)
        : m_doubles(doubles), m_ints(ints)
    {
    }

    void queueDouble(double value) { m_doubles.push_back(value); }
    void queueInt(std::int64_t value) { m_ints.push_back(value); }

    [[nodiscard]] double nextDouble() override
    {
        ++m_doublesDrawn;
        if (m_doubles.empty()) {
            ADD_FAILURE() << "ScriptedRandom: no real draw left (draw #" << m_doublesDrawn << ")";
            return 0.0;
        }
        const double value = m_doubles.front();
        m_doubles.pop_front();
        return value;
    }

    [[nodiscard]] std::int64_t nextInt(std::int64_t n) override
    {
        m_intBounds.push_back(n);
        if (m_ints.empty()) {
            ADD_FAILURE() << "ScriptedRandom: no whole-number draw left for nextInt(" << n << ")";
            return 0;
        }
        const std::int64_t value = m_ints.front();
        m_ints.pop_front();
        if (value < 0 || value >= n) {
            ADD_FAILURE() << "ScriptedRandom: queued " << value << " is outside nextInt(" << n << ")";
        }
        return value;
    }

    // The bound passed to every nextInt call so far, in order.
    [[nodiscard]] const std::vector<std::int64_t>& intBounds() const { return m_intBounds; }
    [[nodiscard]] std::int64_t doublesDrawn() const { return m_doublesDrawn; }
    // True once every queued draw has been taken.
    [[nodiscard]] bool drained() const { return m_doubles.empty() && m_ints.empty(); }

private:
    std::deque<double> m_doubles{};
    std::deque<std::int64_t> m_ints{};
    std::vector<std::int64_t> m_intBounds{};
    std::int64_t m_doublesDrawn{0};
};

} // namespace qm::test
