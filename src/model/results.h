#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace qm {

// Extra facts an action hands its caller ("dug", "sold", "burner" …), in the
// order the action set them.
class ResultData {
public:
    using Value = std::variant<bool, std::int64_t, std::string>;

    void set(std::string_view key, Value value);
    [[nodiscard]] const Value* find(std::string_view key) const;
    [[nodiscard]] std::int64_t intOr(std::string_view key, std::int64_t fallback) const;
    [[nodiscard]] bool boolOr(std::string_view key, bool fallback) const;
    [[nodiscard]] std::string textOr(std::string_view key, std::string_view fallback) const;
    [[nodiscard]] bool empty() const { return m_entries.empty(); }

    bool operator==(const ResultData&) const = default;

private:
    std::vector<std::pair<std::string, Value>> m_entries{};
};

// Outcome of one player action. Refusals are results, never exceptions.
struct ActionResult {
    bool ok{false};
    std::optional<std::string> message{};
    std::optional<std::string> error{};
    ResultData data{};

    [[nodiscard]] static ActionResult success(std::string message, ResultData data = {});
    [[nodiscard]] static ActionResult failure(std::string error);
};

// A line a rule hands to the terminal, already in the player's language.
struct GameLogLine {
    std::string text{};
    std::string style{};

    bool operator==(const GameLogLine&) const = default;
};

struct HarvestXpResult {
    std::int64_t xp{0};
    bool leveled{false};
    std::int64_t level{0};
};

struct XpProgress {
    std::int64_t level{0};
    std::int64_t into{0};
    std::int64_t need{0};
    bool maxed{false};
};

// Something that may move the active quest forward.
struct QuestEvent {
    std::string kind{};
    std::optional<std::vector<std::string>> plantIds{};
    std::optional<std::string> plantId{};
    std::optional<std::int64_t> count{};
};

} // namespace qm
