#include "commands/spoken_news.h"

#include "l10n/joined.h"
#include "l10n/l10n.h"
#include "l10n/text_case.h"

#include <vector>

namespace qm {

namespace {

// The player has just typed the echoed line.
constexpr const char* kEchoStyle = "cmd";

} // namespace

std::optional<std::string> spokenNews(const TerminalLog& log, std::int64_t since, NewsOrigin origin, bool worldMuted)
{
    if (origin == NewsOrigin::world && worldMuted) return std::nullopt;
    const std::deque<LogLine>& lines = log.lines();
    std::vector<std::string> said;
    for (auto line = lines.end() - static_cast<std::ptrdiff_t>(log.countSince(since)); line != lines.end(); ++line) {
        if (line->style != kEchoStyle && !trimmed(line->text).empty()) said.push_back(line->text);
    }
    if (said.empty()) return std::nullopt;

    // A burst from anything but the player's own command: its first lines and how many more.
    if (origin != NewsOrigin::command && said.size() > kSpokenBurstLines) {
        const std::size_t more = said.size() - (kSpokenBurstLines - 1);
        said.resize(kSpokenBurstLines - 1);
        said.push_back(L10n::m()("speech_more_lines", {{"n", static_cast<std::int64_t>(more)}}));
    }
    return joined(said, "\n");
}

} // namespace qm
