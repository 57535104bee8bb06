#pragma once

#include "panels/kitchen_panel.h"

#include <string>
#include <vector>

namespace qm {

// The kitchen panel as terminal lines: burners with their bars, recipes, or the
// customers at the counter with their patience and the pantry.
[[nodiscard]] std::vector<std::string> printedKitchenPanel(const KitchenPanel& panel, bool colour);

} // namespace qm
