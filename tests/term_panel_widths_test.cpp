#include "term/display_width.h"
#include "term/garden_printer.h"
#include "term/kitchen_printer.h"
#include "term/panel_printer.h"

#include "config/plants.h"
#include "config/progression.h"
#include "config/recipes.h"
#include "config/upgrades.h"
#include "config/weather_items.h"
#include "game/inventory.h"
#include "l10n/app_lang.h"
#include "l10n/l10n.h"
#include "panels/garden_panel.h"
#include "panels/kitchen_panel.h"
#include "panels/shop_panel.h"
#include "panels/tools_panel.h"
#include "support/seeded_random.h"
#include "support/store_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cstddef>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace qm {
namespace {

using test::kStoreNow;

// Every panel of the terminal edition, printed as the player sees it at a
// width, in both languages, on a new farm and on one at the top level with
// everything in stock, upgraded, cooking and waiting at the counter.
class TermPanelWidths : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::setlocale(LC_CTYPE, "C.UTF-8");
        m_lang = L10n::lang();
    }
    void TearDown() override
    {
        std::setlocale(LC_CTYPE, "C");
        L10n::setLang(m_lang);
    }

private:
    AppLang m_lang{AppLang::en};
};

GameState busyFarm()
{
    GameState state = test::seededNewGame(11);
    state.farmXp = farmerXpTable()[35];
    state.credits = 987654;
    for (const std::string& id : plantIds()) addStock(state, id, 1234);
    for (const std::string& id : itemIds()) bagAdd(state.inventory.items, id, 56);
    for (const std::string& id : upgradeIds()) state.upgrades.set(id, 1);
    for (const std::string& id : recipes().ids()) bagAdd(state.inventory.pantry, id, 7);
    state.kitchen.burners = {BurnerJob{"coconut_curry", kStoreNow - 60000, kStoreNow + 600000},
                             BurnerJob{"fruit_salad", kStoreNow - 600000, kStoreNow - 1000, true, true},
                             std::nullopt};
    state.kitchen.counter.customers = {
        Customer{"c-1", "🧑‍🍳", "Bartholomew", "banana_smoothie", 2, 612, kStoreNow - 1000, kStoreNow + 3'000'000},
        Customer{"c-2", "👵", "Wiesława", "ratatouille", 1, 180, kStoreNow - 1000, kStoreNow + 60000}};
    return state;
}

struct Printed {
    std::string name;
    // The panel's lines on a terminal of that many columns, or with no width known.
    std::function<std::vector<std::string>(std::optional<std::size_t>)> lines;
};

std::vector<Printed> everyPanel(GameState& state)
{
    std::vector<Printed> panels;
    for (const char* mode : {"buy", "sell"}) {
        panels.push_back({std::string{"shop "} + mode, [&state, mode](std::optional<std::size_t> columns) {
                              return printedTabbedPanel(buildShopPanel(state, mode), false, columns);
                          }});
    }
    for (const char* mode : {"buy", "sell", "upgrades"}) {
        panels.push_back({std::string{"tools "} + mode, [&state, mode](std::optional<std::size_t> columns) {
                              return printedTabbedPanel(buildToolsPanel(state, mode), false, columns);
                          }});
    }
    for (const char* mode : {"cook", "counter"}) {
        panels.push_back({std::string{"kitchen "} + mode, [&state, mode](std::optional<std::size_t> columns) {
                              test::SeededRandom random{3};
                              return printedKitchenPanel(buildKitchenPanel(state, mode, kStoreNow, random), false,
                                                         columns);
                          }});
    }
    panels.push_back({"garden", [&state](std::optional<std::size_t> columns) {
                          return printedGardenPanel(buildGardenPanel(state, std::string{"grass"}, kStoreNow), false,
                                                    columns);
                      }});
    return panels;
}

std::vector<std::string> wordsIn(const std::vector<std::string>& lines)
{
    std::vector<std::string> words;
    for (const std::string& line : lines) {
        std::istringstream in{line};
        for (std::string word; in >> word;) words.push_back(word);
    }
    return words;
}

// The cell at which "›" starts on each line that has one.
std::vector<std::size_t> commandColumns(const std::vector<std::string>& lines)
{
    std::vector<std::size_t> at;
    for (const std::string& line : lines) {
        const std::size_t mark = line.find("›");
        if (mark != std::string::npos) at.push_back(displayWidth(line.substr(0, mark)));
    }
    return at;
}

TEST_F(TermPanelWidths, EveryPanel_FitsTheWidth_BreaksOnlyBetweenWords_AndHoldsItsColumnsFrom80On)
{
    for (const AppLang lang : {AppLang::en, AppLang::pl}) {
        L10n::setLang(lang);
        for (const bool busy : {false, true}) {
            GameState state = busy ? busyFarm() : test::seededNewGame(11);
            for (const Printed& panel : everyPanel(state)) {
                const std::vector<std::string> whole = panel.lines(std::nullopt);
                for (const std::size_t width : {60U, 80U, 100U}) {
                    const std::string where = std::string{app_lang::code(lang)} + (busy ? " busy " : " new ")
                                            + panel.name + " at " + std::to_string(width);
                    const std::vector<std::string> lines = panel.lines(width);
                    for (const std::string& line : lines) EXPECT_LE(displayWidth(line), width) << where << "\n" << line;
                    // Nothing cut, nothing lost, nothing reordered: the same words in the
                    // same order (the garden's grid splits its rows of plots instead).
                    if (panel.name != "garden") {
                        EXPECT_EQ(wordsIn(lines), wordsIn(whole)) << where;
                    }
                    // A command to type is never split over two lines.
                    for (const std::string& line : whole) {
                        const std::size_t mark = line.find("› ");
                        if (mark == std::string::npos) continue;
                        const std::string command = line.substr(mark);
                        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& printed) {
                            return printed.find(command) != std::string::npos;
                        })) << where << "\n" << command;
                    }
                    if (width < 80 || panel.name == "garden") continue;
                    // A farm's everyday rows each fit on one line (a long hint may
                    // still go on below, two cells in).
                    if (!busy) {
                        for (const std::string& line : lines) EXPECT_NE(line.rfind("     ", 0), 0U) << where << "\n" << line;
                    }
                    // Rows longer than the terminal go on below, but the columns
                    // hold: each row starts as it would on a wide terminal.
                    for (const std::string& line : whole) {
                        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& printed) {
                            return printed.size() > 4 && line.rfind(printed, 0) == 0;
                        })) << where << "\n" << line;
                    }
                }
            }
        }
    }
}

TEST_F(TermPanelWidths, ShopAndTools_TheCommandColumnDoesNotShiftWithThePrice)
{
    for (const AppLang lang : {AppLang::en, AppLang::pl}) {
        L10n::setLang(lang);
        GameState state = busyFarm();
        for (const Printed& panel : everyPanel(state)) {
            if (panel.name.rfind("kitchen", 0) == 0 || panel.name == "garden") continue;
            const std::vector<std::size_t> at = commandColumns(panel.lines(std::nullopt));
            ASSERT_GE(at.size(), 2U) << panel.name;
            for (const std::size_t column : at) EXPECT_EQ(column, at.front()) << app_lang::code(lang) << " " << panel.name;
        }
    }
}

} // namespace
} // namespace qm
