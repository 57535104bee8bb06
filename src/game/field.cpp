/*
 * Keeps two records of the extra row in step: the number of plots and the "fieldrow" upgrade.
 * ensureFieldSize treats either one as proof of ownership and repairs the other, calling
 * expandExtraRow when plots are lacking.
 */
#include "game/field.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "game/soil.h"

namespace qm {

namespace {

constexpr std::string_view extraRowUpgradeId = "fieldrow";

std::int64_t plotCount(const GameState& state)
{
    return static_cast<std::int64_t>(state.slots.size());
}

} // namespace

bool extraRowOwned(const GameState& state)
{
    return state.upgrades.get(extraRowUpgradeId) >= 1 || plotCount(state) >= extraRowFieldPlots;
}

std::int64_t gridRowsFor(const GameState& state)
{
    return extraRowOwned(state) ? 4 : 3;
}

void ensureFieldSize(GameState& state, std::int64_t now, Random& random)
{
    // A field of 24 plots without the upgrade is left alone; with it, 8 buried plots are added.
    if (plotCount(state) < extraRowFieldPlots) {
        if (state.upgrades.get(extraRowUpgradeId) > 0) {
            expandExtraRow(state, random, now);
        }
        return;
    }
    state.upgrades.set(extraRowUpgradeId, 1);
    // Drops plots from the end: 40 become 32, and exactly 32 stay as they are.
    state.slots.resize(static_cast<std::size_t>(extraRowFieldPlots));
}

void expandExtraRow(GameState& state, Random& random, std::int64_t nowMs)
{
    // The new row arrives buried: every plot gets its obstacle drawn before its soil.
    while (plotCount(state) < extraRowFieldPlots) {
        // The obstacle is drawn before the soil.
        std::string obstacleId = pickObstacleId(random);
        // Soil is rolled while the arguments are built, so the obstacle needs its own statement
        // above to fix the order of the draws.
        state.slots.push_back(PlotSlot::obstacle(rollSoilId(random), "fresh", nowMs, std::move(obstacleId)));
    }
    state.upgrades.set(extraRowUpgradeId, 1);
}

} // namespace qm
