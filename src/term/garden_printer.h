#pragma once

#include "panels/garden_panel.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qm {

// The garden panel as terminal lines: the stock (on as many lines as the
// terminal needs, broken between seeds), then the plot grid,
// two lines per row of 8 plots (number and emoji, then the plot's short note).
// A terminal narrower than `columns` needs for a whole row gets each row in
// halves or quarters, so no line wraps and every note stays under its plot.
[[nodiscard]] std::vector<std::string> printedGardenPanel(const GardenPanel& panel, bool colour,
                                                          std::optional<std::size_t> columns);

} // namespace qm
