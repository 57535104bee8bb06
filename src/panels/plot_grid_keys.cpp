/*
 * Finds the plot an arrow key leads to by row and column arithmetic on a flat index, keeping the
 * plot where the grid ends.
 */
#include "panels/plot_grid_keys.h"

namespace qm {

std::int64_t plotAfterArrow(std::int64_t index, std::int64_t count, std::int64_t columns, GridArrow arrow)
{
    if (index < 0 || index >= count || columns < 1) return index;
    const std::int64_t column = index % columns;
    switch (arrow) {
    case GridArrow::left: return column == 0 ? kToSeedRail : index - 1;
    case GridArrow::right: return column + 1 < columns && index + 1 < count ? index + 1 : index;
    case GridArrow::up: return index >= columns ? index - columns : index;
    // With 5 plots in 3 columns, down from 1 reaches 4, but down from 2 stays because 5 is past
    // the last plot.
    case GridArrow::down: return index + columns < count ? index + columns : index;
    }
    return index;
}

} // namespace qm
