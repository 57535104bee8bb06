#include "commands/spoken_news.h"

#include "l10n/l10n.h"

#include <vector>

namespace qm {

namespace {

// The player has just typed the echoed line.
constexpr const char* kEchoStyle = "cmd";

bool isBlank(const std::string& text)
{
    return text.find_first_not_of(" \t") == std::string::npos;
}

} // namespace

std::optional<std::string> spokenNews(const TerminalLog& log, std::int64_t since, NewsOrigin origin, bool worldMuted)
{
    if (origin == NewsOrigin::world && worldMuted) return std::nullopt;
    const std::deque<LogLine>& lines = log.lines();
    std::vector<const std::string*> said;
    for (auto line = lines.end() - static_cast<std::ptrdiff_t>(log.countSince(since)); line != lines.end(); ++line) {
        if (line->style != kEchoStyle && !isBlank(line->text)) said.push_back(&line->text);
    }
    if (said.empty()) return std::nullopt;

    std::size_t whole = said.size();
    if (origin != NewsOrigin::command && said.size() > kSpokenBurstLines) whole = kSpokenBurstLines - 1;
    std::string out;
    for (std::size_t i = 0; i < whole; ++i) {
        if (i > 0) out += '\n';
        out += *said[i];
    }
    if (whole < said.size()) {
        out += '\n';
        out += L10n::m()("speech_more_lines", {{"n", static_cast<std::int64_t>(said.size() - whole)}});
    }
    return out;
}

} // namespace qm
