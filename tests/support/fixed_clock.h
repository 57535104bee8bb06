#pragma once

#include "platform/clock.h"

#include <cstdint>

namespace qm::testing {

// A wall clock that reads whatever the test sets.
class FixedClock final : public Clock {
public:
    explicit FixedClock(std::int64_t now = 1'700'000'000'000) : m_now{now} {}
    [[nodiscard]] std::int64_t nowMs() const override { return m_now; }
    void set(std::int64_t now) { m_now = now; }
    void advance(std::int64_t ms) { m_now += ms; }

private:
    std::int64_t m_now;
};

} // namespace qm::testing
