#pragma once

#include "panels/garden_panel.h"

#include <string>
#include <vector>

namespace qm {

// The garden panel as terminal lines: the stock on one line, then the plot grid,
// two lines per row of 8 plots (number and emoji, then the plot's short note).
[[nodiscard]] std::vector<std::string> printedGardenPanel(const GardenPanel& panel, bool colour);

} // namespace qm
