#pragma once

#include <cstdint>

namespace qm {

// Milliseconds since the Unix epoch. Every "now" of the game comes from one.
class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual std::int64_t nowMs() const = 0;
};

// The wall clock: microseconds since the epoch, divided by 1000 and rounded down.
class SystemClock final : public Clock {
public:
    [[nodiscard]] std::int64_t nowMs() const override;
};

} // namespace qm
