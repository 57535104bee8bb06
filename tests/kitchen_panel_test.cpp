#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "config/recipes.h"
#include "game/inventory.h"
#include "panels/kitchen_panel.h"
#include "support/kitchen_fixture.h"
#include "support/scripted_random.h"

namespace qm {
namespace {

using test::burnerJob;
using test::kitchenFarm;
using test::kKitchenNow;
using test::ScriptedRandom;
using test::waitingCustomer;

constexpr std::int64_t now = kKitchenNow;

class KitchenPanelTest : public test::KitchenTest {
protected:
    // The cook tab; fails the test when the panel shows another tab.
    KitchenCookView cook(GameState& state, Random& random)
    {
        KitchenPanel panel = buildKitchenPanel(state, "cook", now, random);
        EXPECT_TRUE(std::holds_alternative<KitchenCookView>(panel.view));
        return std::holds_alternative<KitchenCookView>(panel.view) ? std::get<KitchenCookView>(panel.view)
                                                                     : KitchenCookView{};
    }
    KitchenCookView cook(GameState& state)
    {
        ScriptedRandom noDraws;
        return cook(state, noDraws);
    }

    // The counter tab; it must not draw, so any draw fails the test.
    KitchenCounterView counter(GameState& state)
    {
        ScriptedRandom noDraws;
        KitchenPanel panel = buildKitchenPanel(state, "counter", now, noDraws);
        EXPECT_TRUE(std::holds_alternative<KitchenCounterView>(panel.view));
        return std::holds_alternative<KitchenCounterView>(panel.view) ? std::get<KitchenCounterView>(panel.view)
                                                                        : KitchenCounterView{};
    }

    static const PanelRow& recipeRow(const KitchenCookView& view, const std::string& recipeId)
    {
        const auto& ids = recipeIds();
        for (std::size_t i = 0; i < ids.size() && i < view.recipes.size(); ++i) {
            if (ids[i] == recipeId) return view.recipes[i];
        }
        ADD_FAILURE() << "no row for " << recipeId;
        static const PanelRow none{};
        return none;
    }
};

PanelAction runs(const std::string& command)
{
    return PanelAction{{panel_step::Run{command, true}}};
}

// --- sub-tabs ---------------------------------------------------------------

TEST_F(KitchenPanelTest, Subtabs_CookThenCounter_CurrentIsTheModeAndClicksSwitchTheMode)
{
    for (const std::string mode : {"cook", "counter"}) {
        GameState state = kitchenFarm();
        ScriptedRandom noDraws;
        const KitchenPanel panel = buildKitchenPanel(state, mode, now, noDraws);

        const PanelSubtabs expected{
            {PanelSubtab{"cook", "cook", PanelAction{{panel_step::SetKitchenMode{"cook"}}}},
             PanelSubtab{"counter", "counter", PanelAction{{panel_step::SetKitchenMode{"counter"}}}}},
            mode};
        EXPECT_EQ(panel.subtabs, expected) << mode;
    }
}

TEST_F(KitchenPanelTest, Mode_CounterShowsCounterAnyOtherShowsCook)
{
    const struct {
        const char* mode;
        bool counter;
    } cases[] = {{"counter", true}, {"cook", false}, {"", false}, {"shelf", false}};
    for (const auto& c : cases) {
        GameState state = kitchenFarm();
        ScriptedRandom noDraws;
        const KitchenPanel panel = buildKitchenPanel(state, c.mode, now, noDraws);
        EXPECT_EQ(std::holds_alternative<KitchenCounterView>(panel.view), c.counter) << c.mode;
        EXPECT_EQ(panel.subtabs.current, c.mode);
    }
}

// --- cook: burners ----------------------------------------------------------

TEST_F(KitchenPanelTest, Cook_BurnersSection_CountsBurnersForLevelAndShowsCookSkill)
{
    GameState state = kitchenFarm(13);
    state.upgrades.set("cookskill", 1);

    const KitchenCookView view = cook(state);

    EXPECT_EQ(view.burnersSection.text, "burners · 3 · cook 60%");
    ASSERT_EQ(view.burners.size(), 3U);
    EXPECT_EQ(state.kitchen.burners.size(), 3U);
    EXPECT_EQ(view.hint.text, "more burners unlock as you level · dishes can burn without cook skill");
    EXPECT_EQ(view.recipesSection.text, "recipes");
}

TEST_F(KitchenPanelTest, Cook_IdleBurner_NumberAndIdleOnlyNotClickable)
{
    GameState state = kitchenFarm();

    const KitchenCookView view = cook(state);

    ASSERT_EQ(view.burners.size(), 2U);
    BurnerRow expected;
    expected.index = 1;
    expected.title = "🔥 2";
    expected.idle = true;
    expected.status = "idle";
    EXPECT_EQ(view.burners[1], expected);
    EXPECT_FALSE(view.burners[1].click.clickable());
}

TEST_F(KitchenPanelTest, Cook_BurnerStillCooking_YellowWithTimeLeftAndNotClickable)
{
    GameState state = kitchenFarm();
    state.kitchen.burners[0] = burnerJob("fodder", now - 15000, now + 45000);

    const KitchenCookView view = cook(state);

    const BurnerRow& row = view.burners[0];
    EXPECT_EQ(row.title, "🔥 1");
    EXPECT_FALSE(row.idle);
    EXPECT_EQ(row.emoji, "🥣");
    EXPECT_EQ(row.name, "Field fodder");
    EXPECT_FALSE(row.done);
    EXPECT_FALSE(row.burned);
    EXPECT_FALSE(row.success);
    EXPECT_DOUBLE_EQ(row.progress, 0.25);
    EXPECT_EQ(row.accentColour, "#F2CC60");
    EXPECT_EQ(row.status, "45s");
    EXPECT_FALSE(row.click.clickable());
    EXPECT_FALSE(state.kitchen.burners[0]->succeeded.has_value());
}

TEST_F(KitchenPanelTest, Cook_BurnerAtReadyTime_SettledByTheDrawAndClickClaimsIt)
{
    // The base cooking skill is 50 %: a draw below 50 cooks well, 50 or more burns.
    const struct {
        std::int64_t draw;
        bool success;
        const char* accent;
        const char* status;
    } cases[] = {
        {0, true, "#7EE787", "READY · click claim"},
        {49, true, "#7EE787", "READY · click claim"},
        {50, false, "#FF7B72", "BURNED · click to toss"},
        {99, false, "#FF7B72", "BURNED · click to toss"},
    };
    for (const auto& c : cases) {
        GameState state = kitchenFarm();
        state.kitchen.burners[1] = burnerJob("clover_tea", now - 55000, now);
        ScriptedRandom random{{}, {c.draw}};

        const KitchenCookView view = cook(state, random);

        EXPECT_TRUE(random.drained()) << c.draw;
        const BurnerRow& row = view.burners[1];
        EXPECT_TRUE(row.done) << c.draw;
        EXPECT_EQ(row.success, c.success) << c.draw;
        EXPECT_EQ(row.burned, !c.success) << c.draw;
        EXPECT_DOUBLE_EQ(row.progress, 1.0);
        EXPECT_EQ(row.accentColour, c.accent) << c.draw;
        EXPECT_EQ(row.status, c.status) << c.draw;
        EXPECT_EQ(row.click, runs("claim 2")) << c.draw;
        // The fate is settled in the game itself, once.
        EXPECT_EQ(state.kitchen.burners[1]->succeeded, std::optional<bool>{c.success}) << c.draw;
        EXPECT_EQ(state.stats.burned, c.success ? 0 : 1) << c.draw;
    }
}

TEST_F(KitchenPanelTest, Cook_BurnerAlreadySettled_NoDrawAndKeepsItsFate)
{
    GameState state = kitchenFarm();
    state.kitchen.burners[0] = burnerJob("fodder", now - 60000, now - 15000, false, true);

    const KitchenCookView view = cook(state);

    EXPECT_TRUE(view.burners[0].burned);
    EXPECT_EQ(view.burners[0].status, "BURNED · click to toss");
    EXPECT_EQ(view.burners[0].click, runs("claim 1"));
}

TEST_F(KitchenPanelTest, Cook_BurnerWithUnknownDish_QuestionMarkAndRawId)
{
    GameState state = kitchenFarm();
    state.kitchen.burners[0] = burnerJob("moon_pie", now, now + 61000);

    const KitchenCookView view = cook(state);

    EXPECT_EQ(view.burners[0].emoji, "?");
    EXPECT_EQ(view.burners[0].name, "moon_pie");
    EXPECT_EQ(view.burners[0].status, "1m1s");
}

// --- cook: recipes ----------------------------------------------------------

TEST_F(KitchenPanelTest, Cook_RecipeRows_OnePerDishInKitchenOrder)
{
    GameState state = kitchenFarm();

    const KitchenCookView view = cook(state);

    ASSERT_EQ(view.recipes.size(), recipeIds().size());
    for (std::size_t i = 0; i < view.recipes.size(); ++i) {
        EXPECT_EQ(view.recipes[i].emoji, recipes().find(recipeIds()[i])->emoji) << recipeIds()[i];
    }
    EXPECT_EQ(view.recipes[0].label, "Field fodder");
    EXPECT_EQ(view.recipes[3].label, "Onion soup");
}

TEST_F(KitchenPanelTest, Cook_RecipeAboveFarmerLevel_LockedDashAndClickOnlyLogsWarning)
{
    GameState state = kitchenFarm(1);
    bagAdd(state.inventory.stock, "onion", 9);

    const PanelRow row = recipeRow(cook(state), "onion_soup");

    EXPECT_TRUE(row.locked);
    EXPECT_FALSE(row.disabled);
    EXPECT_EQ(row.emoji, "🍜");
    EXPECT_EQ(row.label, "Onion soup");
    EXPECT_EQ(row.meta, std::optional<std::string>{"🔒 lv2"});
    EXPECT_EQ(row.value, "—");
    EXPECT_EQ(row.valueColour, "#484F58");
    EXPECT_EQ(row.tip, std::optional<std::string>{"🍜 Onion soup · unlocks at farmer lv 2"});
    EXPECT_EQ(row.click, (PanelAction{{panel_step::Log{"🍜 locked — farmer lv 2", "warning"}}}));
    EXPECT_FALSE(row.shiftClick.has_value());
}

TEST_F(KitchenPanelTest, Cook_RecipeShortOfCrops_FadedButClickStillCooks)
{
    GameState state = kitchenFarm(1);
    bagAdd(state.inventory.stock, "grass", 1);

    const PanelRow row = recipeRow(cook(state), "fodder");

    EXPECT_FALSE(row.locked);
    EXPECT_TRUE(row.disabled);
    EXPECT_EQ(row.meta, std::optional<std::string>{"🌱1/3"});
    EXPECT_EQ(row.value, "+~10$");
    EXPECT_EQ(row.valueColour, "#7EE787");
    EXPECT_EQ(row.tip, std::optional<std::string>{"Simple fodder from your first harvest.\n"
                                                  "🌱3 → 🥣 · customers pay ~10$\n"
                                                  "click to start cooking · burn check happens when the timer ends"});
    EXPECT_EQ(row.click, runs("cook fodder"));
}

TEST_F(KitchenPanelTest, Cook_RecipeWithAllCrops_NeitherLockedNorFaded)
{
    GameState state = kitchenFarm(1);
    bagAdd(state.inventory.stock, "carrot", 3);

    const PanelRow row = recipeRow(cook(state), "carrot_juice");

    EXPECT_FALSE(row.locked);
    EXPECT_FALSE(row.disabled);
    EXPECT_EQ(row.meta, std::optional<std::string>{"🥕3/3"});
    // 9 × 1.95 = 17.55, rounded up.
    EXPECT_EQ(row.value, "+~18$");
    EXPECT_EQ(row.click, runs("cook carrot_juice"));
}

// --- counter ----------------------------------------------------------------

TEST_F(KitchenPanelTest, Counter_NoCustomers_QuietStageStatusWithZeroAndEmptyPantry)
{
    GameState state = kitchenFarm(10);
    state.kitchenRep = 7;

    const KitchenCounterView view = counter(state);

    EXPECT_TRUE(view.customers.empty());
    EXPECT_EQ(view.emptyStage, std::optional<std::string>{"bell quiet · a customer will wander in…"});
    EXPECT_EQ(view.status.text, "counter 0/3 · rep 7 · cook what they want · tips for fast service");
    EXPECT_EQ(view.readySection.text, "ready dishes");
    EXPECT_TRUE(view.pantry.empty());
    EXPECT_EQ(view.pantryEmpty, std::optional<PanelEmpty>{PanelEmpty{"no finished dishes — claim burners on cook tab"}});
}

TEST_F(KitchenPanelTest, Counter_CustomerCard_FaceNamePayAndServeByPosition)
{
    GameState state = kitchenFarm();
    state.kitchen.counter.customers = {
        waitingCustomer("fodder", 1, 10, now - 60000, now + 240000, "Rye", "🧔"),
        waitingCustomer("clover_tea", 3, 36, now - 60000, now + 300000, "Maple", "👵"),
    };

    const KitchenCounterView view = counter(state);

    ASSERT_EQ(view.customers.size(), 2U);
    EXPECT_FALSE(view.emptyStage.has_value());
    EXPECT_EQ(view.status.text, "counter 2/2 · rep 0 · cook what they want · tips for fast service");

    const CustomerCard& first = view.customers[0];
    EXPECT_EQ(first.face, "🧔");
    EXPECT_EQ(first.name, "Rye");
    EXPECT_EQ(first.dishEmoji, "🥣");
    EXPECT_EQ(first.dish, "Field fodder");
    EXPECT_EQ(first.quantity, "");
    EXPECT_EQ(first.pay, "+10$");
    EXPECT_DOUBLE_EQ(first.patience, 0.8);
    EXPECT_EQ(first.statusWords, "stock 0/1 · ");
    EXPECT_EQ(first.statusTime, "4m");
    EXPECT_EQ(first.click, runs("serve 1"));

    const CustomerCard& second = view.customers[1];
    EXPECT_EQ(second.face, "👵");
    EXPECT_EQ(second.dishEmoji, "🍵");
    EXPECT_EQ(second.dish, "Clover tea");
    EXPECT_EQ(second.quantity, " ×3");
    EXPECT_EQ(second.wanted(), "Clover tea ×3");
    EXPECT_EQ(second.pay, "+36$");
    EXPECT_EQ(second.click, runs("serve 2"));
}

TEST_F(KitchenPanelTest, Counter_CustomerReadiness_StatusLineFollowsPantry)
{
    const struct {
        std::int64_t held;
        bool ready;
        const char* status;
    } cases[] = {
        {0, false, "stock 0/2 · 2m30s"},
        {1, false, "stock 1/2 · 2m30s"},
        {2, true, "ready · tap · 2m30s"},
        {5, true, "ready · tap · 2m30s"},
    };
    for (const auto& c : cases) {
        GameState state = kitchenFarm();
        state.kitchen.counter.customers = {waitingCustomer("fodder", 2, 20, now - 100000, now + 150000)};
        if (c.held > 0) bagAdd(state.inventory.pantry, "fodder", c.held);

        const KitchenCounterView view = counter(state);

        ASSERT_EQ(view.customers.size(), 1U);
        EXPECT_EQ(view.customers[0].ready, c.ready) << c.held;
        EXPECT_EQ(view.customers[0].status(), c.status) << c.held;
    }
}

// The card shortens the words of its right-hand line on a narrow card, never the time.
TEST_F(KitchenPanelTest, Counter_StatusLine_CutWhereTheTimeStarts_InBothLanguages)
{
    const struct {
        AppLang lang;
        std::int64_t held;
        const char* words;
        const char* time;
    } cases[] = {
        {AppLang::en, 0, "stock 0/2 · ", "46m5s"},
        {AppLang::en, 2, "ready · tap · ", "46m5s"},
        {AppLang::pl, 1, "zapas 1/2 · ", "46m5s"},
        {AppLang::pl, 2, "gotowe · kliknij · ", "46m5s"},
    };
    for (const auto& c : cases) {
        L10n::setLang(c.lang);
        GameState state = kitchenFarm();
        state.kitchen.counter.customers = {waitingCustomer("fodder", 2, 20, now - 100000, now + 2'765'000)};
        if (c.held > 0) bagAdd(state.inventory.pantry, "fodder", c.held);

        const KitchenCounterView view = counter(state);

        ASSERT_EQ(view.customers.size(), 1U);
        EXPECT_EQ(view.customers[0].statusWords, c.words);
        EXPECT_EQ(view.customers[0].statusTime, c.time);
    }
}

TEST_F(KitchenPanelTest, Counter_CardBorder_GreenWhenReadyElseRedBelow28PercentPatience)
{
    // The customer waits 100 s in all; `left` ms of it remain.
    const struct {
        std::int64_t left;
        std::int64_t held;
        const char* colour;
        double opacity;
    } cases[] = {
        {27999, 0, "#FF7B72", 0.4},
        {28000, 0, "#8B949E", 64.0 / 255.0},
        {90000, 0, "#8B949E", 64.0 / 255.0},
        {1000, 1, "#7EE787", 0.4},
        {90000, 1, "#7EE787", 0.4},
    };
    for (const auto& c : cases) {
        GameState state = kitchenFarm();
        state.kitchen.counter.customers = {waitingCustomer("fodder", 1, 10, now + c.left - 100000, now + c.left)};
        if (c.held > 0) bagAdd(state.inventory.pantry, "fodder", c.held);

        const KitchenCounterView view = counter(state);

        ASSERT_EQ(view.customers.size(), 1U);
        EXPECT_EQ(view.customers[0].borderColour, c.colour) << c.left << " held " << c.held;
        EXPECT_DOUBLE_EQ(view.customers[0].borderOpacity, c.opacity) << c.left << " held " << c.held;
    }
}

TEST_F(KitchenPanelTest, Counter_CustomerPastLeavingTime_PatienceZeroAndNoTimeLeft)
{
    GameState state = kitchenFarm();
    state.kitchen.counter.customers = {waitingCustomer("fodder", 1, 10, now - 100000, now - 5000)};

    const KitchenCounterView view = counter(state);

    ASSERT_EQ(view.customers.size(), 1U);
    EXPECT_DOUBLE_EQ(view.customers[0].patience, 0.0);
    EXPECT_EQ(view.customers[0].status(), "stock 0/1 · 0s");
    EXPECT_EQ(view.customers[0].borderColour, "#FF7B72");
}

TEST_F(KitchenPanelTest, Counter_CustomerWantingUnknownDish_QuestionMarkAndRawId)
{
    GameState state = kitchenFarm();
    state.kitchen.counter.customers = {waitingCustomer("moon_pie", 2, 40, now, now + 60000)};

    const KitchenCounterView view = counter(state);

    ASSERT_EQ(view.customers.size(), 1U);
    EXPECT_EQ(view.customers[0].dishEmoji, "?");
    EXPECT_EQ(view.customers[0].dish, "moon_pie");
    EXPECT_EQ(view.customers[0].quantity, " ×2");
}

TEST_F(KitchenPanelTest, Counter_PantryChips_AlphabeticalWithCountsAndWantedDishHighlighted)
{
    GameState state = kitchenFarm();
    bagAdd(state.inventory.pantry, "fodder", 2);
    bagAdd(state.inventory.pantry, "clover_tea", 1);
    bagAdd(state.inventory.pantry, "carrot_juice", 4);
    state.kitchen.counter.customers = {waitingCustomer("fodder", 3, 30, now, now + 600000)};

    const KitchenCounterView view = counter(state);

    const std::vector<PantryChip> expected{
        {"carrot_juice", "🧃", " ×4", false},
        {"clover_tea", "🍵", " ×1", false},
        {"fodder", "🥣", " ×2", true},
    };
    EXPECT_EQ(view.pantry, expected);
    EXPECT_FALSE(view.pantryEmpty.has_value());
}

TEST_F(KitchenPanelTest, Counter_ReadyBurner_LeftUnsettledByTheCounterTab)
{
    GameState state = kitchenFarm();
    state.kitchen.burners[0] = burnerJob("fodder", now - 45000, now);
    state.kitchen.counter.nextAt = 0;

    (void)counter(state);

    EXPECT_FALSE(state.kitchen.burners[0]->succeeded.has_value());
    // The counter still brings the kitchen up to date: the first customer gets a time.
    EXPECT_EQ(state.kitchen.counter.nextAt, now + 40000);
}

} // namespace
} // namespace qm
