#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qm {

// One kind of quest that may be drawn: its base size and money, and the
// farmer levels (inclusive) at which it is offered.
struct QuestTemplate {
    std::string type{};
    // The crop of a "harvest" or "sell" quest.
    std::optional<std::string> plantId{};
    std::int64_t need{1};
    std::int64_t reward{0};
    std::int64_t minLevel{0};
    std::int64_t maxLevel{0};

    bool operator==(const QuestTemplate&) const = default;
};

// How long the farmer waits for the next quest after finishing one.
inline constexpr std::int64_t questCooldownMs = 300000;
// No quest pays less experience than this.
inline constexpr std::int64_t questMinXp = 6;

// Every quest template, in draw order.
[[nodiscard]] const std::vector<QuestTemplate>& questPool();
// The templates offered at this level, in pool order; the whole pool when
// none fits.
[[nodiscard]] std::vector<QuestTemplate> questsForLevel(std::int64_t level);

// Quests grow with the farmer: the factor on a template's size at a level.
[[nodiscard]] double questNeedMultiplier(std::int64_t level);
[[nodiscard]] std::int64_t scaleQuestNeed(std::int64_t need, std::int64_t level);
[[nodiscard]] std::int64_t scaleQuestReward(std::int64_t reward, std::int64_t level);
// Experience for a quest of this (already scaled) size, at least questMinXp.
[[nodiscard]] std::int64_t scaleQuestXp(std::int64_t need, std::int64_t level);

} // namespace qm
