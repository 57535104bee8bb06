#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace qm {

// One line of the terminal log. An update notice carries the address it opens.
struct LogLine {
    std::string text;
    std::string style;
    std::optional<std::string> url{};

    bool operator==(const LogLine&) const = default;
};

// The bounded, coloured log the terminal pane shows. Never saved.
class TerminalLog {
public:
    static constexpr std::size_t maxLines = 200;

    void log(std::string text, std::string style, std::optional<std::string> url = std::nullopt);
    void clear();

    [[nodiscard]] const std::deque<LogLine>& lines() const { return m_lines; }
    // Grows with every log and clear, so the pane knows when to follow.
    [[nodiscard]] std::int64_t revision() const { return m_revision; }
    // How many of the newest lines were logged after `revision`; a clear since
    // then leaves only the lines logged after it.
    [[nodiscard]] std::size_t countSince(std::int64_t revision) const;

    // Kept here, not in the pane, so the scroll position survives the pane being rebuilt.
    bool stickToBottom{true};
    double scrollOffset{0.0};

private:
    std::deque<LogLine> m_lines{};
    std::int64_t m_revision{0};
    // The revision the last clear left.
    std::int64_t m_clearedAt{0};
};

} // namespace qm
