#pragma once

#include "panels/kitchen_panel.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qm {

// The kitchen panel as terminal lines: burners with their bars, recipes, or the
// customers at the counter with their patience and the pantry; a line too long
// for a terminal `columns` wide breaks between fields.
[[nodiscard]] std::vector<std::string> printedKitchenPanel(const KitchenPanel& panel, bool colour,
                                                           std::optional<std::size_t> columns);

} // namespace qm
