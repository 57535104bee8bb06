// What a screen reader says for a seed, a row, a burner, a customer and a
// pantry chip: what each shows, with words for the emoji and the bare numbers.
#include "panels/spoken_names.h"

#include <gtest/gtest.h>

#include "l10n/l10n.h"

namespace qm {
namespace {

// The language is global to the process. It is set before each test, so the first expectations are
// in English, and again after, so a test that ends in Polish does not affect the next.
class SpokenNamesTest : public ::testing::Test {
protected:
    void SetUp() override { L10n::setLang(AppLang::en); }
    void TearDown() override { L10n::setLang(AppLang::en); }
};

TEST_F(SpokenNamesTest, Seed_SaysNameCountAndWhetherItIsSelected)
{
    SeedButton carrot{.id = "carrot", .emoji = "🥕", .name = "Carrot", .qty = 3};
    EXPECT_EQ(spokenName(carrot), "Carrot, ×3");
    carrot.selected = true;
    EXPECT_EQ(spokenName(carrot), "Carrot, ×3, selected");
    L10n::setLang(AppLang::pl);
    // Only the word for the selection is translated; the name is said as the button holds it.
    EXPECT_EQ(spokenName(carrot), "Carrot, ×3, wybrane");
}

TEST_F(SpokenNamesTest, Row_LockedSaysSoInAWordWithoutTheLockOrTheDash)
{
    const PanelRow open{.emoji = "🥕", .label = "Carrot", .meta = "(×1)", .value = "8$"};
    EXPECT_EQ(spokenName(open), "Carrot, (×1), 8$");
    const PanelRow locked{.emoji = "🧅", .label = "Onion", .meta = "🔒 lv2", .value = "—", .locked = true};
    // The lock sign in meta turns into the word "locked" ahead of the rest of meta, and the dash
    // that stands in for a price is dropped.
    EXPECT_EQ(spokenName(locked), "Onion, locked, lv2");
    const PanelRow needsUpgrade{.emoji = "💣", .label = "Dynamite", .meta = "🔒 Blasting", .value = "—", .locked = true};
    EXPECT_EQ(spokenName(needsUpgrade), "Dynamite, locked, Blasting");
    const PanelRow balance{.emoji = "💰", .label = "balance · lv 1", .value = "28$"};
    // A row without meta leaves no gap: empty parts get no comma of their own.
    EXPECT_EQ(spokenName(balance), "balance · lv 1, 28$");
    L10n::setLang(AppLang::pl);
    EXPECT_EQ(spokenName(PanelRow{.emoji = "🧅", .label = "Cebula", .meta = "🔒 od lv2", .value = "—", .locked = true}),
              "Cebula, zablokowane, od lv2");
}

TEST_F(SpokenNamesTest, Burner_NamedInWords_TheTimeOnTheFireSaysLeft)
{
    const BurnerRow idle{.index = 1, .title = "🔥 2", .idle = true, .status = "idle"};
    // The spoken number is index + 1, so index 1 is burner 2, matching the title on screen.
    EXPECT_EQ(spokenName(idle), "burner 2, idle");
    const BurnerRow cooking{.index = 0, .title = "🔥 1", .idle = false, .emoji = "🥣", .name = "Field fodder",
                            .status = "1m20s"};
    EXPECT_EQ(spokenName(cooking), "burner 1, Field fodder, 1m20s left");
    const BurnerRow ready{.index = 0, .title = "🔥 1", .idle = false, .emoji = "🥣", .name = "Field fodder",
                          .done = true, .success = true, .status = "READY · click claim"};
    // "left" belongs to a running time only; a finished burner's status is said as it stands.
    EXPECT_EQ(spokenName(ready), "burner 1, Field fodder, READY · click claim");
    L10n::setLang(AppLang::pl);
    EXPECT_EQ(spokenName(cooking), "palnik 1, Field fodder, zostało 1m20s");
}

TEST_F(SpokenNamesTest, Customer_SaysTheOrderThePayAndTheTimeLeft)
{
    const CustomerCard rye{.id = "c-1", .face = "🧔", .name = "Rye", .dishEmoji = "🥣", .dish = "Field fodder",
                           .quantity = " ×2", .pay = "+14$", .statusWords = "stock 1/2 · ", .statusTime = "1m30s"};
    // The quantity brings its own leading space and statusWords its own trailing one, so both join
    // their neighbours without a comma. The id, the face and the dish's emoji are not said.
    EXPECT_EQ(spokenName(rye), "Rye, Field fodder ×2, +14$, stock 1/2 · 1m30s left");
}

TEST_F(SpokenNamesTest, PantryChip_NamesTheDishItsEmojiStandsFor)
{
    // The chip carries no name, only a recipe id and an emoji, so the words have to be found
    // through recipeId: "fodder" gives "Field fodder".
    EXPECT_EQ(spokenName(PantryChip{.recipeId = "fodder", .emoji = "🥣", .count = " ×3"}), "Field fodder ×3");
}

} // namespace
} // namespace qm
