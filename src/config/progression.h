#pragma once

#include <array>
#include <cstdint>

namespace qm {

// The most experience one served dish can bring at this farmer level; 0 when
// no dish is open yet. Quest rewards scale with it.
[[nodiscard]] std::int64_t bestUnlockedDishXp(std::int64_t level);

// The farmer's top level.
inline constexpr std::int64_t farmerMaxLevel = 35;
// Experience never goes past this, whatever is granted.
inline constexpr std::int64_t farmXpCap = 1073741824;

// Total experience needed to reach each level (index = level, 0..35);
// levels 0 and 1 need none. Built once on first use.
[[nodiscard]] const std::array<std::int64_t, farmerMaxLevel + 1>& farmerXpTable();

// The level that this much experience has reached: the highest level whose
// threshold it meets, 1 when none.
[[nodiscard]] std::int64_t farmerLevelForXp(std::int64_t xp);

} // namespace qm
