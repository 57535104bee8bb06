/*
 * Checks the rows, tabs, bars and grids that the panels print as text, mostly by comparing whole
 * lines. Layout is counted in terminal cells, not bytes, so the fixture sets a UTF-8 locale before
 * each test. Long rows are broken to a given number of columns, and an empty optional stands for
 * output with no known width, where nothing is broken. Colour is a separate switch, so layout is
 * checked without escapes and colours by searching for their sequences.
 */
#include "term/display_width.h"
#include "term/garden_printer.h"
#include "term/panel_printer.h"
#include "term/fitted_row.h"
#include "term/log_printer.h"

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
    // The locale belongs to the whole process, so it goes back to "C", the one a program starts
    // in, before other tests run.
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
    // This row's click only logs a message, so no "›" command is expected at its end.
    PanelRow locked = row("🧅", "Onion", "🔒 lv2", "—", {{panel_step::Log{"🔒 lv2", "warning"}}});
    locked.locked = true;
    const PanelList list{
        PanelSection{"plants — plant or sell"},
        row("🌱", "Grass", "(×6)", "3$", {{panel_step::Run{"shop buy grass", true}}}),
        locked,
        PanelEmpty{"no plant stock — harvest or buy first"},
    };

    // Columns are as wide as their widest cell plus two blanks: "🔒 lv2" takes 6 cells, so "(×6)",
    // which takes 4, is followed by 4 blanks before the price. Section titles come out in
    // capitals.
    const std::vector<std::string> expected{
        "  PLANTS — PLANT OR SELL",
        "  🌱 Grass  (×6)    3$  › shop buy grass",
        "  🧅 Onion  🔒 lv2  —",
        "  no plant stock — harvest or buy first",
    };
    EXPECT_EQ(printedPanelList(list, false, std::nullopt), expected);
}

TEST_F(TermPanelPrinter, FittedRow_BreaksBetweenFieldsThenBetweenWords_NeverInsideOne)
{
    // Blanks at the end of a field are its column padding. They count while another field follows
    // on the same line and are dropped at a line's end.
    const std::vector<RowField> row{
        {"🍵 Herbata z koniczyny  "}, {"☘️2/2    "}, {"+~12$ "}, {"› cook clover_tea"}};
    // The first line starts with two blanks, each further one with five.
    const RowShape shape{"  ", 5};
    struct Case {
        std::optional<std::size_t> columns;
        std::vector<std::string> lines;
    };
    // The whole row takes 2 + 24 + 2 + 9 + 2 + 6 + 2 + 17 = 64 cells, with two blanks between
    // fields, so 64 columns hold it and 63 push the command down. At 24 the first line fits
    // exactly, as its padding is not counted: 2 + 22.
    const std::vector<Case> cases{
        {std::nullopt, {"  🍵 Herbata z koniczyny    ☘️2/2      +~12$   › cook clover_tea"}},
        {64, {"  🍵 Herbata z koniczyny    ☘️2/2      +~12$   › cook clover_tea"}},
        {63, {"  🍵 Herbata z koniczyny    ☘️2/2      +~12$", "     › cook clover_tea"}},
        {40, {"  🍵 Herbata z koniczyny    ☘️2/2", "     +~12$   › cook clover_tea"}},
        {24, {"  🍵 Herbata z koniczyny", "     ☘️2/2      +~12$", "     › cook clover_tea"}},
        // Narrower than a field: it stays whole on a line of its own.
        {12, {"  🍵 Herbata z koniczyny", "     ☘️2/2", "     +~12$", "     › cook clover_tea"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fittedRow(row, shape, c.columns, false), c.lines) << (c.columns ? *c.columns : 0);
    }

    // The true marks a field that may be broken between words, unlike the fields above. The
    // default shape indents each line by two.
    const std::vector<RowField> hint{
        {"więcej palników z kolejnymi poziomami · bez umiejętności kucharskich dania mogą się spalić", "", true}};
    EXPECT_EQ(fittedRow(hint, RowShape{}, 60, false),
              (std::vector<std::string>{"  więcej palników z kolejnymi poziomami · bez umiejętności",
                                        "  kucharskich dania mogą się spalić"}));
}

TEST_F(TermPanelPrinter, LogLines_ALineTooLongBreaksBetweenWordsDeeperThanItsIndent_ShortOnesStayAsTheyAre)
{
    // At 60 columns the first line ends after 59 cells, as "osobnej" would need 8 more. The header
    // has no indent, so its second line starts two cells in.
    const LogLine header{"── sklep z roślinami ── kupno/sprzedaż roślin · narzędzia w osobnej zakładce", "system"};
    EXPECT_EQ(printedLogLines(header, false, 60),
              (std::vector<std::string>{"── sklep z roślinami ── kupno/sprzedaż roślin · narzędzia w",
                                        "  osobnej zakładce"}));
    EXPECT_EQ(printedLogLines(header, false, 100), (std::vector<std::string>{header.text}));
    EXPECT_EQ(printedLogLines(header, false, std::nullopt), (std::vector<std::string>{header.text}));

    // The row's own blanks stay where the row is not broken.
    const LogLine row{"    🌱 grass       ×6  buy 3$ / sell 1$", "dim"};
    // The first line takes 29 cells and " /" would make it 31. The row is indented by 4, so the
    // rest starts at 6.
    EXPECT_EQ(printedLogLines(row, false, 30),
              (std::vector<std::string>{"    🌱 grass       ×6  buy 3$", "      / sell 1$"}));
    const std::vector<std::string> coloured = printedLogLines(row, true, 30);
    ASSERT_EQ(coloured.size(), 2U);
    // The second line carries its own colour sequence, not only the first.
    EXPECT_NE(coloured[1].find("\x1b[38;2;110;118;129m"), std::string::npos) << coloured[1];
}

TEST_F(TermPanelPrinter, Colour_FadedRowsGreyValuesInTheirColourAndNoControlsFromTexts)
{
    PanelRow bought = row("🌱", "Gr\x1b[2Jass", "", "3$", {{panel_step::Run{"shop buy grass", true}}});
    bought.valueColour = panel_colour::kPrice;
    // The copy keeps the price colour set above, so the grey expected below shows that being
    // disabled wins over a row's own value colour.
    PanelRow disabled = bought;
    disabled.disabled = true;

    const std::vector<std::string> lines = printedPanelList({bought, disabled}, true, std::nullopt);

    ASSERT_EQ(lines.size(), 2U);
    EXPECT_NE(lines[0].find("\x1b[38;2;242;204;96m3$"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\x1b[38;2;72;79;88m3$"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[0].find("\x1b[2J"), std::string::npos);
}

TEST_F(TermPanelPrinter, Subtabs_CurrentInBracketsGreenFirstYellowLater)
{
    // The second argument names the current tab by its id. Here it is not the first one, so yellow
    // is expected until it is changed to "buy".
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
    // 0.99 of 4 cells is 3.96 and still shows three: a cell is filled only when it is wholly
    // reached, so a full bar means done.
    EXPECT_EQ(progressBar(0.99, 4), "███░");
    EXPECT_EQ(progressBar(7.0, 4), "████");
}

TEST_F(TermPanelPrinter, ClickCommand_OnlyWhenTheFirstStepRunsOne)
{
    EXPECT_EQ(clickCommand({}), "");
    // A Run behind another step gives no command, since typing it alone would leave out the step
    // before it.
    EXPECT_EQ(clickCommand({{panel_step::SetView{"shop"}, panel_step::Run{"sell grass all", true}}}), "");
    EXPECT_EQ(clickCommand({{panel_step::Run{"claim 2", true}}}), "claim 2");
}

TEST_F(TermPanelPrinter, DisplayWidth_EmojiTwoColumnsPolishOne)
{
    // 2 cells for the emoji and 1 each for the blank, "×" and "6". Counting bytes would give 8,
    // and 7 instead of 4 for "żółw".
    EXPECT_EQ(displayWidth("🌱 ×6"), 5U);
    EXPECT_EQ(displayWidth("żółw"), 4U);
    EXPECT_EQ(displayWidth("☘️2/2"), 5U);
    EXPECT_EQ(displayWidth("🌤️"), 2U);
    // Joined emoji are one picture.
    EXPECT_EQ(displayWidth("👩‍🍳 x"), 4U);
    EXPECT_EQ(displayWidth("🧑‍🍳"), 2U);
    EXPECT_EQ(paddedTo("🥕", 4), "🥕  ");
    // Text already wider than the column is returned whole, never cut.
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
    // The steps fit ten cells a plot and one more: 8 plots need 81 columns, 4 need 41 and 2 need
    // 21. Each count divides 24, so no line of plots is left part full.
    const std::vector<Case> cases{{std::nullopt, 8}, {120, 8}, {81, 8}, {80, 4}, {41, 4},
                                  {40, 2},           {21, 2},  {20, 1}, {3, 1}};
    for (const Case& c : cases) {
        const std::string where = c.columns ? std::to_string(*c.columns) + " columns" : "no terminal";
        const std::vector<std::string> lines = printedGardenPanel(panel, false, c.columns);
        // Each chunk of plots prints as two lines: at 80 columns 24 / 4 = 6 chunks take 12 lines.
        const std::size_t chunks = 24 / c.plotsPerLine;
        // The stock comes first, on more lines when the terminal is narrow.
        ASSERT_GT(lines.size(), 2 * chunks) << where;
        // The grid is found by counting back from the end, so the number of stock lines may change
        // with the width.
        const std::size_t stock = lines.size() - 2 * chunks;
        for (std::size_t k = 0; k < chunks; ++k) {
            const std::string& top = lines[stock + 2 * k];
            // Plots are numbered from 1 across the chunks: with 4 on a line the second chunk
            // starts with "5 ". The blank keeps "1" from matching "17".
            const std::string first = std::to_string(k * c.plotsPerLine + 1) + " ";
            EXPECT_EQ(top.substr(top.find_first_not_of(' '), first.size()), first) << where << ", line " << k;
            // The 3-column case is left out here because one plot is already wider than that. Only
            // its split is checked.
            if (c.columns && *c.columns > 10) {
                EXPECT_LE(displayWidth(top), *c.columns) << where;
                EXPECT_LE(displayWidth(lines[stock + 1 + 2 * k]), *c.columns) << where;
            }
        }
    }
}

} // namespace
} // namespace qm
