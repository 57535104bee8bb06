#pragma once

#include "config/defs.h"

namespace qm {

// One seed listing per crop, in crop order.
[[nodiscard]] const OrderedTable<ShopEntry>& plantShop();
// One tool listing per item, in item order.
[[nodiscard]] const OrderedTable<ShopEntry>& toolShop();
// Everything the buy command sells: the tools first, then the seeds.
[[nodiscard]] const OrderedTable<ShopEntry>& buyShop();

} // namespace qm
