#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/game_state.h"

namespace qm {

// The tier the farm owns of an upgrade: 0 when not bought, otherwise clamped
// to the tiers the upgrade has.
[[nodiscard]] std::int64_t upgradeTier(const GameState& state, std::string_view id);
[[nodiscard]] bool upgradeOwned(const GameState& state, std::string_view id);

// Chance (in percent) that a dish comes off the burner cooked well.
[[nodiscard]] std::int64_t cookSuccessPercentForTier(std::int64_t tier);
[[nodiscard]] std::int64_t cookSuccessPercent(const GameState& state);

// The beehive shortens growing and keeps pests away.
[[nodiscard]] std::int64_t hiveGrowReducePercentForTier(std::int64_t tier);
[[nodiscard]] std::int64_t hivePestReducePercentForTier(std::int64_t tier);
[[nodiscard]] double hiveGrowMultForTier(std::int64_t tier);
[[nodiscard]] double hivePestMultForTier(std::int64_t tier);

// Chance of a critical (doubled) harvest.
[[nodiscard]] std::int64_t harvestCritPercentForTier(std::int64_t tier);
[[nodiscard]] double harvestCritChanceForTier(std::int64_t tier);

// Whole crops the yield skill adds to every harvest at a tier: one per tier, two at most.
[[nodiscard]] std::int64_t yieldBonusForTier(std::int64_t tier);

// What an upgrade does at a tier, as the inventory and the upgrades desk show it.
[[nodiscard]] std::string upgradeStatusLabel(std::string_view upgradeId, std::int64_t tier);

} // namespace qm
