/*
 * Builds the pool of quest templates and scales a drawn template to the farmer's level. The pool
 * joins sizes and level ranges with base money looked up by key, and questsForLevel filters it.
 * Size and money then grow from one shared multiplier, while experience combines the quest's size
 * with the best dish open at that level. The scaling works in whole numbers, so equal inputs give
 * equal results on any platform.
 */
#include "config/quests.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "config/progression.h"

namespace qm {

namespace {

// Base money of each template, by its key.
const std::map<std::string_view, std::int64_t>& questRewards()
{
    // The keys are views of string literals, which outlive the map, so no text is copied. A key
    // must match the one passed to quest() letter for letter.
    static const std::map<std::string_view, std::int64_t> rewards{
        {"harvest_grass", 10},      {"harvest_clover", 14},      {"harvest_carrot", 18},
        {"harvest_onion", 18},      {"harvest_lettuce", 20},     {"harvest_potato", 22},
        {"harvest_cucumber", 24},   {"harvest_tomato", 28},      {"harvest_mushroom", 24},
        {"harvest_pepper", 30},     {"harvest_corn", 36},        {"harvest_eggplant", 34},
        {"harvest_strawberry", 40}, {"harvest_blueberry", 42},   {"harvest_sunflower", 48},
        {"harvest_grape", 55},      {"harvest_apple", 58},       {"harvest_melon", 65},
        {"harvest_pumpkin", 70},    {"harvest_peach", 80},       {"harvest_banana", 75},
        {"harvest_avocado", 70},    {"harvest_coconut", 90},     {"sell_carrot", 14},
        {"sell_tomato", 22},        {"sell_corn", 28},           {"sell_grape", 40},
        {"cook_early", 18},         {"cook_late", 30},           {"serve_early", 28},
        {"serve_late", 45},         {"dig_early", 16},           {"dig_late", 28},
        {"water_early", 12},        {"water_late", 20},          {"harvest_any_early", 22},
        {"harvest_any_late", 35},
    };
    return rewards;
}

// Mind the argument order: the highest level comes before the lowest, the reverse of the fields in
// QuestTemplate. The key serves only to find the money and is not kept in the template. Two
// swapped levels would still compile, but the quest would fit no level.
QuestTemplate quest(std::string_view key, std::int64_t maxLevel, std::int64_t minLevel, std::int64_t need,
                    std::string type, std::optional<std::string> plantId = std::nullopt)
{
    const auto& rewards = questRewards();
    const auto it = rewards.find(key);
    // A key without an entry in the reward map quietly gives a quest that pays 0.
    return QuestTemplate{std::move(type), std::move(plantId), need, it != rewards.end() ? it->second : 0,
                         minLevel, maxLevel};
}

std::vector<QuestTemplate> buildQuestPool()
{
    // The early and late variants overlap: cook_early runs to level 14 and cook_late starts at 8,
    // so from 8 to 14 both are on offer. The late ones also make sure that something fits up to
    // level 35.
    return {
        quest("harvest_grass", 6, 0, 8, "harvest", "grass"),
        quest("harvest_clover", 8, 0, 4, "harvest", "clover"),
        quest("harvest_carrot", 10, 1, 4, "harvest", "carrot"),
        quest("harvest_onion", 12, 2, 3, "harvest", "onion"),
        quest("harvest_lettuce", 12, 3, 3, "harvest", "lettuce"),
        quest("harvest_potato", 14, 4, 3, "harvest", "potato"),
        quest("harvest_cucumber", 14, 5, 3, "harvest", "cucumber"),
        quest("harvest_tomato", 16, 6, 3, "harvest", "tomato"),
        quest("harvest_mushroom", 16, 7, 3, "harvest", "mushroom"),
        quest("harvest_pepper", 18, 8, 3, "harvest", "pepper"),
        quest("harvest_corn", 20, 9, 3, "harvest", "corn"),
        quest("harvest_eggplant", 22, 10, 2, "harvest", "eggplant"),
        quest("harvest_strawberry", 26, 12, 2, "harvest", "strawberry"),
        quest("harvest_blueberry", 28, 14, 2, "harvest", "blueberry"),
        quest("harvest_sunflower", 30, 16, 2, "harvest", "sunflower"),
        quest("harvest_grape", 32, 18, 2, "harvest", "grape"),
        quest("harvest_apple", 32, 20, 2, "harvest", "apple"),
        quest("harvest_melon", 34, 22, 2, "harvest", "melon"),
        quest("harvest_pumpkin", 35, 26, 2, "harvest", "pumpkin"),
        quest("harvest_peach", 35, 29, 2, "harvest", "peach"),
        quest("harvest_banana", 35, 31, 1, "harvest", "banana"),
        quest("harvest_avocado", 35, 33, 1, "harvest", "avocado"),
        quest("harvest_coconut", 35, 35, 1, "harvest", "coconut"),
        quest("sell_carrot", 12, 1, 8, "sell", "carrot"),
        quest("sell_tomato", 16, 6, 6, "sell", "tomato"),
        quest("sell_corn", 20, 9, 5, "sell", "corn"),
        quest("sell_grape", 32, 18, 4, "sell", "grape"),
        quest("cook_early", 14, 0, 2, "cook"),
        quest("cook_late", 35, 8, 3, "cook"),
        quest("serve_early", 16, 0, 2, "serve"),
        quest("serve_late", 35, 8, 3, "serve"),
        quest("dig_early", 12, 0, 2, "dig"),
        quest("dig_late", 35, 8, 3, "dig"),
        quest("water_early", 14, 0, 6, "water"),
        quest("water_late", 35, 10, 10, "water"),
        quest("harvest_any_early", 18, 0, 8, "harvest_any"),
        quest("harvest_any_late", 35, 12, 12, "harvest_any"),
    };
}

} // namespace

const std::vector<QuestTemplate>& questPool()
{
    static const std::vector<QuestTemplate> pool = buildQuestPool();
    return pool;
}

// Both level bounds are inclusive. The result is a copy, so the caller may reorder or trim it
// without touching the shared pool.
std::vector<QuestTemplate> questsForLevel(std::int64_t level)
{
    std::vector<QuestTemplate> offered;
    for (const auto& quest : questPool()) {
        if (quest.minLevel <= level && level <= quest.maxLevel) offered.push_back(quest);
    }
    // Levels 0 to 35 each have at least one template, so the whole pool is returned only for a
    // level outside that range.
    return offered.empty() ? questPool() : offered;
}

namespace {

// The need multiplier in 360ths, so that scaling is exact and a half always
// rounds away from zero: ×1 below level 5, then 1.5 + 0.875 a level, 5.5 + 5/18
// a level from 10, and 9 + 0.3 a level from 20 (13.5 at the top).
std::int64_t needMultiplier360(std::int64_t level)
{
    // Levels outside 1 to 35 count as the nearest end, so level 0 scales like level 1. In 360ths
    // the steps 0.875, 5/18 and 0.3 are the whole numbers 315, 100 and 108.
    const std::int64_t l = std::clamp<std::int64_t>(level, 1, farmerMaxLevel);
    if (l < 5) return 360;
    if (l < 10) return 540 + (l - 5) * 315;
    // The slope changes at 10 and 20, and the value also jumps there: level 9 gives 1800 (×5) and
    // level 10 gives 1980 (×5.5).
    if (l < 20) return 1980 + (l - 10) * 100;
    return 3240 + (l - 20) * 108;
}

// numerator ÷ denominator (positive) to the nearest whole, halves away from zero.
std::int64_t roundedRatio(std::int64_t numerator, std::int64_t denominator)
{
    // Adding half the denominator before dividing rounds to nearest, and doubling both sides keeps
    // that half whole. For 5 ÷ 2 this is (10 + 2) / 4 = 3. The sign is put back afterwards, so −5
    // ÷ 2 gives −3.
    const std::int64_t magnitude = (2 * (numerator < 0 ? -numerator : numerator) + denominator) / (2 * denominator);
    return numerator < 0 ? -magnitude : magnitude;
}

// Sizes and rewards come from the templates; a damaged save's quest could carry
// anything, so keep the products well inside the integer.
std::int64_t boundedAmount(std::int64_t amount)
{
    // The largest factor applied afterwards is 15300, for money at the top level, so a bounded
    // amount times it stays far below the 64-bit limit.
    return std::clamp<std::int64_t>(amount, -farmXpCap, farmXpCap);
}

} // namespace

double questNeedMultiplier(std::int64_t level)
{
    return static_cast<double>(needMultiplier360(level)) / 360.0;
}

std::int64_t scaleQuestNeed(std::int64_t need, std::int64_t level)
{
    const std::int64_t m = needMultiplier360(level);
    // Below level 5 the size passes through untouched, without the bound, since nothing is
    // multiplied.
    if (m <= 360) return need;
    const std::int64_t n = boundedAmount(need);
    // A size of 3 at level 7 has m = 1170, so 3510 / 360 = 9.75 becomes 10. The max matters for a
    // negative size, which scaling would push further down.
    return std::max(n, roundedRatio(n * m, 360));
}

std::int64_t scaleQuestReward(std::int64_t reward, std::int64_t level)
{
    const std::int64_t m = needMultiplier360(level);
    if (m <= 360) return reward;
    // Money grows at 60 percent of the size's pace: 1 + (m − 1) × 0.6, in 1800ths.
    const std::int64_t r = boundedAmount(reward);
    // Since m is in 360ths, 0.6 × (m − 360) / 360 equals 3 × (m − 360) / 1800. A reward of 28 at
    // level 7 gives 28 × 4230 / 1800 = 65.8, so 66.
    return std::max(r, roundedRatio(r * (1800 + 3 * (m - 360)), 1800));
}

std::int64_t scaleQuestXp(std::int64_t need, std::int64_t level)
{
    const std::int64_t dish = bestUnlockedDishXp(level);
    // Early on the kitchen has little to offer, so its share counts for less
    // (weights 0.4, 0.7 and 1.0, in tenths).
    const std::int64_t weight10 = level <= 1 ? 4 : level == 2 ? 7 : 10;
    // In tenths, each unit of size brings 2.5 experience. Size 10 at level 7, where the best dish
    // gives 28, makes (250 + 280) / 10 = 53.
    const std::int64_t xp = roundedRatio(boundedAmount(need) * 25 + dish * weight10, 10);
    // The floor catches very small or damaged sizes: size 0 at level 0 works out at 4 and is
    // lifted to 6.
    return std::max(xp, questMinXp);
}

} // namespace qm
