#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace qm::soak {

// The process's resident size in bytes, from /proc/self/statm; nothing when it cannot be read.
[[nodiscard]] std::optional<std::int64_t> residentBytes();

// Watches the resident size over a run: the peak while the game warms up,
// the peak over the last part of the run, and whether the second rose past
// the first by more than the margin.
class ResidentWatch {
public:
    // The whole game runs in about 6 MiB, and from warm-up to the end its
    // resident size moves by 0.1 MiB at most (allocator arenas, the JSON the
    // saves build), however long the run. The soak plays a few hundred steps
    // a second: a leak of a log line a step (a hundred bytes) passes half a
    // MiB within the tests' 25-second run, one of the game's state or its
    // save document (kilobytes) within a second.
    static constexpr std::int64_t kMarginBytes = 512LL * 1024;

    // `fraction` is how far into the run this sample is, from 0 to 1.
    void sample(double fraction);

    [[nodiscard]] std::int64_t peak() const { return m_peak; }
    [[nodiscard]] std::int64_t warmPeak() const { return m_warmPeak; }
    [[nodiscard]] std::int64_t latePeak() const { return m_latePeak; }
    // Nothing, or how the resident size kept growing after warm-up.
    [[nodiscard]] std::optional<std::string> growth() const;

    // The first quarter warms up (caches, the longest log and history, the
    // biggest farm); the last quarter is compared with it.
    static constexpr double kWarmUpEnd = 0.25;
    static constexpr double kLateStart = 0.75;

private:
    std::int64_t m_peak{0};
    std::int64_t m_warmPeak{0};
    std::int64_t m_latePeak{0};
    bool m_unreadable{false};
};

[[nodiscard]] std::string megabytes(std::int64_t bytes);

} // namespace qm::soak
