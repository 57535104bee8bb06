#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "config/defs.h"

namespace qm {

// The upgrade that unlocks hives and sets how much they help.
inline constexpr std::string_view kHiveUpgradeId = "hive";

// The permanent upgrades with every tier, in the order they were designed.
[[nodiscard]] const OrderedTable<UpgradeDef>& upgrades();
// Upgrade ids as the inventory and the upgrades desk list them: by the level
// gate of the first tier, ties by id.
[[nodiscard]] const std::vector<std::string>& upgradeIds();

// Price and level gate of one tier (tier 1 first); 0 for an unknown id or tier.
[[nodiscard]] std::int64_t upgradeTierPrice(std::string_view id, std::int64_t tier);
[[nodiscard]] std::int64_t upgradeUnlockLevel(std::string_view id, std::int64_t tier);

} // namespace qm
