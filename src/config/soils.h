#pragma once

#include <string>
#include <vector>

#include "config/defs.h"

namespace qm {

// Soil types, in roll order (weights sum to 100).
[[nodiscard]] const OrderedTable<SoilDef>& soilDefs();
// Soil moods, best first.
[[nodiscard]] const OrderedTable<SoilMoodDef>& moodDefs();
// The mood ladder a soil climbs and slides along: "blessed" … "exhausted".
[[nodiscard]] const std::vector<std::string>& moodOrder();
// Obstacle kinds, in roll order.
[[nodiscard]] const OrderedTable<ObstacleDef>& obstacles();

} // namespace qm
