#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/defs.h"

namespace qm {

// Every crop, in the order the seed lists and shop show them.
[[nodiscard]] const OrderedTable<PlantDef>& plants();
[[nodiscard]] const std::vector<std::string>& plantIds();

// For each crop, the neighbours that give it the companion bonus. One-way:
// a crop's bonus depends only on its own list.
[[nodiscard]] const OrderedTable<std::vector<std::string>>& companionsByPlant();
// The companion list of a crop; empty for a crop without one.
[[nodiscard]] const std::vector<std::string>& companionsOf(std::string_view plantId);

} // namespace qm
