#include "term/display_width.h"
#include "term/garden_printer.h"
#include "term/panel_printer.h"

#include "panels/garden_panel.h"
#include "support/store_fixture.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qm {
namespace {

// Widths are read in UTF-8, as the terminal edition sets up its locale.
class TermPanelPrinter : public ::testing::Test {
protected:
    void SetUp() override { std::setlocale(LC_CTYPE, "C.UTF-8"); }
    void TearDown() override { std::setlocale(LC_CTYPE, "C"); }
};

PanelRow row(std::string emoji, std::string label, std::string meta, std::string value, PanelAction click = {})
{
    PanelRow made{std::move(emoji), std::move(label), std::move(meta), std::move(value)};
    made.click = std::move(click);
    return made;
}

TEST_F(TermPanelPrinter, List_AlignsColumnsAndEndsRunRowsWithTheirCommand)
{
    PanelRow locked = row("🧅", "Onion", "🔒 lv2", "—", {{panel_step::Log{"🔒 lv2", "warning"}}});
    locked.locked = true;
    const PanelList list{
        PanelSection{"plants — plant or sell"},
        row("🌱", "Grass", "(×6)", "3$", {{panel_step::Run{"shop buy grass", true}}}),
        locked,
        PanelEmpty{"no plant stock — harvest or buy first"},
    };

    const std::vector<std::string> expected{
        "  PLANTS — PLANT OR SELL",
        "  🌱 Grass  (×6)    3$  › shop buy grass",
        "  🧅 Onion  🔒 lv2  —",
        "  no plant stock — harvest or buy first",
    };
    EXPECT_EQ(printedPanelList(list, false), expected);
}

TEST_F(TermPanelPrinter, Colour_FadedRowsGreyValuesInTheirColourAndNoControlsFromTexts)
{
    PanelRow bought = row("🌱", "Gr\x1b[2Jass", "", "3$", {{panel_step::Run{"shop buy grass", true}}});
    bought.valueColour = panel_colour::kPrice;
    PanelRow disabled = bought;
    disabled.disabled = true;

    const std::vector<std::string> lines = printedPanelList({bought, disabled}, true);

    ASSERT_EQ(lines.size(), 2U);
    EXPECT_NE(lines[0].find("\x1b[38;2;242;204;96m3$"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\x1b[38;2;72;79;88m3$"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[0].find("\x1b[2J"), std::string::npos);
}

TEST_F(TermPanelPrinter, Subtabs_CurrentInBracketsGreenFirstYellowLater)
{
    PanelSubtabs tabs{{{"buy", "buy"}, {"sell", "sell"}, {"upgrades", "upgrades"}}, "sell"};
    EXPECT_EQ(printedSubtabs(tabs, false), "   buy  [sell]  upgrades");
    EXPECT_NE(printedSubtabs(tabs, true).find("\x1b[38;2;242;204;96m[sell]"), std::string::npos);
    tabs.current = "buy";
    EXPECT_NE(printedSubtabs(tabs, true).find("\x1b[38;2;126;231;135m[buy]"), std::string::npos);
}

TEST_F(TermPanelPrinter, ProgressBar_ClampsAndFillsWholeCells)
{
    EXPECT_EQ(progressBar(-0.5, 4), "░░░░");
    EXPECT_EQ(progressBar(0.5, 4), "██░░");
    EXPECT_EQ(progressBar(0.99, 4), "███░");
    EXPECT_EQ(progressBar(7.0, 4), "████");
}

TEST_F(TermPanelPrinter, ClickCommand_OnlyWhenTheFirstStepRunsOne)
{
    EXPECT_EQ(clickCommand({}), "");
    EXPECT_EQ(clickCommand({{panel_step::SetView{"shop"}, panel_step::Run{"sell grass all", true}}}), "");
    EXPECT_EQ(clickCommand({{panel_step::Run{"claim 2", true}}}), "claim 2");
}

TEST_F(TermPanelPrinter, DisplayWidth_EmojiTwoColumnsPolishOne)
{
    EXPECT_EQ(displayWidth("🌱 ×6"), 5U);
    EXPECT_EQ(displayWidth("żółw"), 4U);
    EXPECT_EQ(displayWidth("☘️2/2"), 5U);
    EXPECT_EQ(displayWidth("🌤️"), 2U);
    EXPECT_EQ(paddedTo("🥕", 4), "🥕  ");
    EXPECT_EQ(paddedTo("toolong", 3), "toolong");
}

TEST_F(TermPanelPrinter, GardenGrid_NarrowTerminal_SplitsEachRowSoNoLineWraps)
{
    const GameState state = test::seededNewGame();
    const GardenPanel panel = buildGardenPanel(state, std::nullopt, test::kStoreNow);
    ASSERT_EQ(panel.plots.size(), 24U);
    struct Case {
        std::optional<std::size_t> columns;
        std::size_t plotsPerLine;
    };
    const std::vector<Case> cases{{std::nullopt, 8}, {120, 8}, {81, 8}, {80, 4}, {41, 4},
                                  {40, 2},           {21, 2},  {20, 1}, {3, 1}};
    for (const Case& c : cases) {
        const std::string where = c.columns ? std::to_string(*c.columns) + " columns" : "no terminal";
        const std::vector<std::string> lines = printedGardenPanel(panel, false, c.columns);
        const std::size_t chunks = 24 / c.plotsPerLine;
        ASSERT_EQ(lines.size(), 1 + 2 * chunks) << where;
        for (std::size_t k = 0; k < chunks; ++k) {
            const std::string& top = lines[1 + 2 * k];
            const std::string first = std::to_string(k * c.plotsPerLine + 1) + " ";
            EXPECT_EQ(top.substr(top.find_first_not_of(' '), first.size()), first) << where << ", line " << k;
            if (c.columns && *c.columns > 10) {
                EXPECT_LE(displayWidth(top), *c.columns) << where;
                EXPECT_LE(displayWidth(lines[2 + 2 * k]), *c.columns) << where;
            }
        }
    }
}

} // namespace
} // namespace qm
