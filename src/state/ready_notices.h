#pragma once

#include "platform/desktop_notifier.h"

#include <cstdint>
#include <optional>

namespace qm {

// When the desktop hears of finished jobs: all that finished since the player
// last had the window in sight is counted in one notice, which replaces the
// one before, at most once a minute.
class ReadyNotices {
public:
    static constexpr std::int64_t kGapMs = 60 * 1000;

    // `count` jobs (ripe crops, done dishes) finished at this beat.
    void finished(std::int64_t count);
    // The player has the window in sight: everything so far counts as seen.
    void seen();
    // The notice to put up at `now`, if one is due: there is news since the
    // last notice and the last is a minute old. Taking it counts it as sent.
    [[nodiscard]] std::optional<DesktopNotice> due(std::int64_t now);

private:
    // Finished since the player last looked.
    std::int64_t m_unseen{0};
    // Of those, already in a notice.
    std::int64_t m_told{0};
    std::optional<std::int64_t> m_lastAt{};
};

} // namespace qm
