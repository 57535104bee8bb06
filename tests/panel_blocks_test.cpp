/*
 * Runs all four combinations of a PanelRow's locked and disabled flags through one table and
 * checks the opacity and meta colour each gives.
 */
#include "panels/panel_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qm {
namespace {

TEST(PanelBlocks, FadedRows_LockedFadesLessThanDisabledAndWinsWhenBoth)
{
    struct Case {
        bool locked;
        bool disabled;
        double opacity;
        std::string metaColour;
    };
    const std::vector<Case> cases{
        {false, false, 1.0, "#484F58"},
        {true, false, 0.62, "#6E7681"},
        {false, true, 0.45, "#484F58"},
        {true, true, 0.62, "#6E7681"},
    };
    for (const Case& c : cases) {
        PanelRow row{"🥕", "Carrot"};
        row.locked = c.locked;
        row.disabled = c.disabled;
        // The streamed flags tell which case failed, as all four share this loop.
        EXPECT_EQ(row.opacity(), c.opacity) << c.locked << c.disabled;
        EXPECT_EQ(row.metaColour(), c.metaColour) << c.locked << c.disabled;
    }
}

} // namespace
} // namespace qm
