/*
 * Checks what the Tab key does to a half-typed command. A single match comes back as the completed
 * text and logs nothing; several matches return nothing and put one dim line of candidates in the
 * log; no match does neither. Candidates depend on the state behind the router, such as goods held
 * and farmer level, so the tests set up that state first and then read both the return value and
 * the log.
 */
#include "commands/autocomplete.h"

#include "support/system_commands_fixture.h"
#include "support/world_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qm {
namespace {

using test::SystemHarness;

class AutocompleteTest : public test::SystemCommandsFixture {
protected:
    // The expected listing for "sell " is grass, carrot, watercan, pesticide, which differs from
    // the order here, so a listing that merely walked the bags would fail.
    AutocompleteTest()
    {
        // Out of table order on purpose, with spent entries that must not be offered.
        h.state().inventory.stock = Bag{{"carrot", 1}, {"clover", 0}, {"grass", 6}};
        h.state().inventory.items = Bag{{"pesticide", 1}, {"fertilizer", 0}, {"watercan", 3}};
    }

    // Works on the shared harness, whose log keeps growing over the calls of one test.
    std::optional<std::string> tab(std::string_view text) { return autocomplete(h.router, text); }
};

struct TabCase {
    std::string text;
    // No value means the typed text stays as it is.
    std::optional<std::string> completed;
    // The one "dim" line of candidates; empty when nothing is listed.
    std::string listed;
};

TEST_F(AutocompleteTest, Tab_Cases_CompleteListOrStayQuiet)
{
    // Verbs and goods complete with a trailing space, ready for another word, while closed choices
    // such as zoom steps and on/off end without one. "mute o" fits both on and off and so lists
    // them; "Mute OF" leaves one and completes. The typed verb may be rewritten, as "język p"
    // becomes "lang pl", or kept, as "Scale 17" becomes "Scale 175".
    const std::vector<TabCase> cases{
        {"ha", "harvest ", ""},
        {"HA", "harvest ", ""},
        {"harvest", "harvest ", ""},
        {"s", std::nullopt, "spray  shoo  shop  serve  sell  stats  soil"},
        {"c", std::nullopt, "confirm  cancel  cook  claim  clear"},
        {"a", std::nullopt, "author  about"},
        {"xyz", std::nullopt, ""},
        // Aliases are not offered.
        {"lan", "lang ", ""},
        {"scal", std::nullopt, ""},
        // A leading space makes an empty verb; a trailing one an empty second word.
        {" ha", std::nullopt, ""},
        {"ha ", std::nullopt, ""},
        {"zoom 1", std::nullopt, "100  125  150  175"},
        {"zoom 12", "zoom 125", ""},
        {"Scale 17", "Scale 175", ""},
        {"size  15", "size 150", ""},
        {"zoom 2", std::nullopt, ""},
        {"zoom 125 now", std::nullopt, ""},
        {"język p", "lang pl", ""},
        {"JĘZYK P", "lang pl", ""},
        {"language E", "lang en", ""},
        {"lang ", std::nullopt, "en  pl"},
        {"lang de", std::nullopt, ""},
        {"mu", "mute ", ""},
        {"mute ", std::nullopt, "on  off"},
        {"mute o", std::nullopt, "on  off"},
        {"Mute OF", "mute off", ""},
        {"wycisz on", "mute on", ""},
        {"mute x", std::nullopt, ""},
        {"n", std::nullopt, "next  notify"},
        {"ne", "next ", ""},
        {"noti", "notify ", ""},
        {"notify ", std::nullopt, "on  off"},
        {"Notify OF", "notify off", ""},
        {"powiadom on", "notify on", ""},
        {"next o", std::nullopt, ""},
        {"help c", std::nullopt, "companions  clicks  cmds"},
        {"help co", "help companions", ""},
        {"help k", std::nullopt, "kitchen  keys"},
        {"help ke", "help keys", ""},
        {"help Pe", "help pests", ""},
        {"? ba", "help basics", ""},
        {"help ", std::nullopt,
         "basics  garden  economy  tools  kitchen  weather  soil  pests  companions  quests  level  upgrades  stats  "
         "clicks  keys  cmds"},
        {"sell", "sell ", ""},
        {"sell ", std::nullopt, "all  grass  carrot  watercan  pesticide"},
        {"SELL C", "sell carrot ", ""},
        {"sell w", "sell watercan ", ""},
        {"sell a", "sell all ", ""},
        {"sell clover", std::nullopt, ""},
        {"plant car", std::nullopt, ""},
        {"buy car", std::nullopt, ""},
    };
    for (const TabCase& c : cases) {
        // The brackets make leading and trailing spaces visible in a failure message.
        SCOPED_TRACE("[" + c.text + "]");
        // A fresh harness per case keeps the log checks free of lines from earlier cases; the
        // fixture's inventory has to be copied in because the sell cases depend on it.
        SystemHarness run;
        run.state().inventory = h.state().inventory;
        EXPECT_EQ(autocomplete(run.router, c.text), c.completed);
        if (c.listed.empty()) {
            EXPECT_TRUE(run.ctx.log.lines().empty());
        } else {
            EXPECT_EQ(run.texts(), std::vector<std::string>{c.listed});
            EXPECT_EQ(run.styles(), std::vector<std::string>{"dim"});
        }
        // Completing must not set off the hooks that running a command may call.
        EXPECT_TRUE(run.hookCalls.empty());
    }
}

TEST_F(AutocompleteTest, Tab_EmptyField_ListsAll35VerbsInOrder)
{
    EXPECT_EQ(tab(""), std::nullopt);
    EXPECT_EQ(h.texts(), std::vector<std::string>{
                             "plant  dig  hive  confirm  cancel  water  fert  spray  shoo  harvest  shop  tools  "
                             "kitchen  cook  claim  serve  sell  buy  inv  garden  stats  weather  forecast  soil  "
                             "quest  next  zoom  lang  mute  notify  author  about  reset  clear  help"});
    EXPECT_EQ(h.styles(), std::vector<std::string>{"dim"});
}

TEST_F(AutocompleteTest, TabSellSpace_NothingHeld_CompletesToSellAll)
{
    // A count of zero is not held, so "all" is the one candidate left and completes at once
    // instead of being listed.
    h.state().inventory.stock = Bag{{"grass", 0}};
    h.state().inventory.items = Bag{};
    EXPECT_EQ(tab("sell "), "sell all ");
    EXPECT_TRUE(h.ctx.log.lines().empty());
}

TEST_F(AutocompleteTest, TabCook_LevelOne_HidesLockedDishes)
{
    test::setFarmerLevel(h.state(), 1);
    EXPECT_EQ(tab("cook c"), std::nullopt);
    EXPECT_EQ(h.texts(), std::vector<std::string>{"clover_tea  carrot_juice"});
    EXPECT_EQ(h.styles(), std::vector<std::string>{"dim"});

    // The typed "Recipe" stays, and only the dish is completed.
    EXPECT_EQ(tab("Recipe CA"), "Recipe carrot_juice ");
    EXPECT_EQ(tab("cook cu"), std::nullopt);
    EXPECT_EQ(tab("cook coconut"), std::nullopt);
    // Still the one line from "cook c": the completion and the two quiet calls added nothing.
    EXPECT_EQ(h.texts().size(), 1U);
}

TEST_F(AutocompleteTest, TabCook_HigherLevel_OffersTheNewlyOpenedDishes)
{
    test::setFarmerLevel(h.state(), 9);
    // At level one the same text gave nothing. It completes without logging, so the listing below
    // is the log's single line.
    EXPECT_EQ(tab("cook cu"), "cook cucumber_salad ");
    EXPECT_EQ(tab("cook c"), std::nullopt);
    EXPECT_EQ(h.texts(), std::vector<std::string>{"clover_tea  carrot_juice  cucumber_salad  corn_salad"});
}

} // namespace
} // namespace qm
