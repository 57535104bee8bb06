#include "config/progression.h"

#include <algorithm>
#include <cmath>

#include "config/recipes.h"

namespace qm {

std::int64_t bestUnlockedDishXp(std::int64_t level)
{
    std::int64_t best = 0;
    for (const auto& [id, recipe] : recipes()) {
        if (recipe.unlockLevel <= level) {
            best = std::max(best, recipe.xp);
        }
    }
    return best;
}

namespace {

// Each level costs round(14 × j^1.65) more than the one before it.
std::array<std::int64_t, farmerMaxLevel + 1> buildFarmerXpTable()
{
    std::array<std::int64_t, farmerMaxLevel + 1> table{};
    for (std::int64_t level = 2; level <= farmerMaxLevel; ++level) {
        const auto step = static_cast<double>(level - 1);
        table[static_cast<std::size_t>(level)] =
            table[static_cast<std::size_t>(level - 1)] + std::llround(14.0 * std::pow(step, 1.65));
    }
    return table;
}

} // namespace

const std::array<std::int64_t, farmerMaxLevel + 1>& farmerXpTable()
{
    static const auto table = buildFarmerXpTable();
    return table;
}

std::int64_t farmerLevelForXp(std::int64_t xp)
{
    const auto& table = farmerXpTable();
    // From the top down, so a value equal to a threshold is the higher level.
    for (std::int64_t level = farmerMaxLevel; level >= 1; --level) {
        if (xp >= table[static_cast<std::size_t>(level)]) return level;
    }
    return 1;
}

} // namespace qm
