/*
 * Reads the resident size from the kernel and keeps separate peaks for the early and late samples
 * of a run, which growth() then compares.
 */
#include "resident_memory.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include <unistd.h>

namespace qm::soak {

std::optional<std::int64_t> residentBytes()
{
    // "size resident shared text lib data dt", in pages.
    std::ifstream statm{"/proc/self/statm"};
    std::int64_t size{0};
    std::int64_t resident{0};
    if (!(statm >> size >> resident)) return std::nullopt;
    // The kernel counts in pages: 1,500 pages of 4,096 bytes are 6,144,000 bytes.
    return resident * static_cast<std::int64_t>(::sysconf(_SC_PAGESIZE));
}

void ResidentWatch::sample(double fraction)
{
    const std::optional<std::int64_t> bytes = residentBytes();
    if (!bytes) {
        // One failed read spoils the verdict for the whole run, as the flag is never cleared.
        m_unreadable = true;
        return;
    }
    m_peak = std::max(m_peak, *bytes);
    // Samples between the two limits raise only the overall peak.
    if (fraction <= kWarmUpEnd) m_warmPeak = std::max(m_warmPeak, *bytes);
    if (fraction >= kLateStart) m_latePeak = std::max(m_latePeak, *bytes);
}

std::optional<std::string> ResidentWatch::growth() const
{
    if (m_unreadable) return "the resident size could not be read from /proc/self/statm";
    // The peaks start at 0, so 0 means that no sample fell in that part.
    if (m_warmPeak == 0 || m_latePeak == 0) return "the run was too short to sample both the warm-up and the end";
    if (m_latePeak <= m_warmPeak + kMarginBytes) return std::nullopt;
    return "the resident size kept growing after warm-up: " + megabytes(m_warmPeak) + " then " +
           megabytes(m_latePeak) + " at the end, more than " + megabytes(kMarginBytes) + " above";
}

std::string megabytes(std::int64_t bytes)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f MiB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    return text;
}

} // namespace qm::soak
