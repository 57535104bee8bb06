#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/defs.h"

namespace qm {

// The hive item, and the obstacle a placed hive becomes on its plot.
inline constexpr std::string_view kBeehiveId = "beehive";

// Tools and consumables, in the tool shop's order.
[[nodiscard]] const OrderedTable<ItemDef>& items();
[[nodiscard]] const std::vector<std::string>& itemIds();

// The weathers, in roll order (weights sum to 100).
[[nodiscard]] const OrderedTable<WeatherDef>& weatherDefs();
[[nodiscard]] const std::vector<std::string>& weatherIds();

} // namespace qm
