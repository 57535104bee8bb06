#pragma once

#include <cstdint>

namespace qm {

// The most experience one served dish can bring at this farmer level; 0 when
// no dish is open yet. Quest rewards scale with it.
[[nodiscard]] std::int64_t bestUnlockedDishXp(std::int64_t level);

} // namespace qm
