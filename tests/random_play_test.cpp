#include "panels/garden_panel.h"
#include "panels/inv_panel.h"
#include "panels/kitchen_panel.h"
#include "panels/panel_action.h"
#include "panels/shop_panel.h"
#include "panels/tools_panel.h"
#include "state/game_controller.h"
#include "state/game_state_json.h"
#include "state/game_state_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/controller_fixture.h"
#include "support/store_fixture.h"

namespace qm {
namespace {

using test::GameControllerTest;
using test::readText;
using test::SeededRandom;

constexpr auto kVerbs = std::to_array<std::string_view>({
    "plant", "p",      "dig",    "rm",      "hive",   "confirm", "cancel", "y",     "n",       "water",   "fert",
    "spray", "shoo",   "harvest", "h",      "shop",   "tools",   "kitchen", "cook", "claim",   "serve",   "sell",
    "buy",   "inv",    "garden", "stats",   "weather", "forecast", "soil",  "quest", "zoom",    "lang",    "author",
    "reset", "clear",  "help",   "?",       "store",  "upgrade", "order",  "crop",  "language", "frobnicate", "",
    "🌱"});
constexpr auto kWords = std::to_array<std::string_view>({
    "grass",  "clover",    "carrot",     "onion",     "tomato",  "ratatouille", "beehive", "banana", "watercan",
    "can",    "pesticide", "fertilizer", "dynamite",  "hive",    "harvestskill", "cookskill", "calendar", "fieldrow",
    "fodder", "clover_tea", "carrot_juice", "1",       "2",       "3",           "7",       "24",     "25",
    "32",     "0",         "-1",         "99999999999999999999", "all", "buy", "sell", "upgrades", "counter", "blast",
    "y",      "pl",        "en",         "125",       "żółw",    "x y",         "ALL"});

// Every click the panel now on screen offers: rows, shift-clicks, sub-tabs,
// seed buttons, plots, burners and customers.
std::vector<PanelAction> clicksOnScreen(GameController& controller, Random& random)
{
    CommandContext& ctx = controller.context();
    GameState& state = ctx.state;
    const std::int64_t now = ctx.clock();
    std::vector<PanelAction> clicks;
    const auto fromList = [&clicks](const PanelList& list) {
        for (const PanelBlock& block : list) {
            if (const auto* row = std::get_if<PanelRow>(&block)) {
                clicks.push_back(row->click);
                if (row->shiftClick) clicks.push_back(*row->shiftClick);
            }
        }
    };
    const auto fromTabs = [&clicks](const PanelSubtabs& subtabs) {
        for (const PanelSubtab& tab : subtabs.tabs) clicks.push_back(tab.click);
    };
    if (ctx.view == "inv") {
        fromList(buildInvPanel(state, now, random));
    } else if (ctx.view == "shop" || ctx.view == "tools") {
        const TabbedPanel panel =
            ctx.view == "shop" ? buildShopPanel(state, ctx.shopMode) : buildToolsPanel(state, ctx.toolsMode);
        fromTabs(panel.subtabs);
        fromList(panel.list);
    } else if (ctx.view == "kitchen") {
        const KitchenPanel panel = buildKitchenPanel(state, ctx.kitchenMode, now, random);
        fromTabs(panel.subtabs);
        if (const auto* cook = std::get_if<KitchenCookView>(&panel.view)) {
            for (const BurnerRow& burner : cook->burners) clicks.push_back(burner.click);
            for (const PanelRow& recipe : cook->recipes) clicks.push_back(recipe.click);
        } else if (const auto* counter = std::get_if<KitchenCounterView>(&panel.view)) {
            for (const CustomerCard& customer : counter->customers) clicks.push_back(customer.click);
        }
    } else {
        const GardenPanel panel = buildGardenPanel(state, ctx.selectedSeed, now);
        for (const SeedButton& seed : panel.seeds) clicks.push_back(seed.click);
        for (const PlotCell& plot : panel.plots) clicks.push_back(plot.click);
    }
    return clicks;
}

// What must hold after every step of any game.
void expectWhole(const GameState& state, const std::string& where)
{
    ASSERT_TRUE(state.slots.size() == 24 || state.slots.size() == 32) << where;
    for (const Bag* bag : {&state.inventory.stock, &state.inventory.items, &state.inventory.pantry, &state.upgrades}) {
        for (const auto& [id, count] : *bag) EXPECT_GE(count, 1) << where << ": " << id;
    }
    for (const PlotSlot& slot : state.slots) {
        if (slot.type == SlotType::plant) {
            EXPECT_TRUE(slot.plantId && slot.plantedAt) << where;
        } else if (slot.type == SlotType::obstacle) {
            EXPECT_TRUE(slot.obstacleId.has_value()) << where;
        }
    }
    EXPECT_GE(state.credits, 0) << where;
    EXPECT_GE(state.kitchenRep, 0) << where;
    EXPECT_FALSE(state.kitchen.burners.empty()) << where;
}

// Thousands of random typed lines and panel clicks, with the clock jumping
// from a second to hours between them: the game stays whole after every step
// (the sanitizer build also stops on any memory fault or overflow), and the
// save it leaves reads back to exactly the document that was written.
TEST_F(GameControllerTest, RandomPlay_TypedLinesAndClicks_KeepTheGameWhole)
{
    constexpr std::array<std::int64_t, 6> kJumpsMs{0, 1000, 30'000, 300'000, 7'200'000, 18'000'000};
    for (const std::uint64_t seed : {1U, 2U, 3U}) {
        GameController& controller = bootNewGame();
        if (seed != 1) {
            // A farm well into the game: money, levels and stock to act with.
            controller.state().credits = 200'000;
            controller.state().farmXp = seed == 2 ? 5'000 : 500'000;
            controller.state().inventory.stock = Bag{{"grass", 40}, {"carrot", 30}, {"clover", 30}, {"onion", 20}};
        }
        std::mt19937_64 dice{seed};
        const auto pick = [&dice](std::size_t n) { return static_cast<std::size_t>(dice() % n); };
        for (int step = 0; step < 700; ++step) {
            std::string what;
            const std::size_t kind = pick(10);
            if (kind < 6) {
                what = std::string{kVerbs[pick(kVerbs.size())]};
                for (std::size_t words = pick(4); words > 0; --words) what += " " + std::string{kWords[pick(kWords.size())]};
                controller.runCommand(what, pick(4) != 0);
            } else if (kind < 9) {
                SeededRandom random{seed * 1000 + static_cast<std::uint64_t>(step)};
                const std::vector<PanelAction> clicks = clicksOnScreen(controller, random);
                what = "a click on the " + controller.context().view + " panel";
                if (!clicks.empty()) performPanelAction(controller, clicks[pick(clicks.size())]);
            } else {
                const auto index = static_cast<std::int64_t>(pick(36)) - 2;
                what = "a click on plot index " + std::to_string(index);
                controller.onSlotClick(index);
            }
            m_clock.advance(kJumpsMs[pick(kJumpsMs.size())]);
            controller.tick();
            (void)controller.statusChipSpans();
            const std::string where = "seed " + std::to_string(seed) + ", step " + std::to_string(step) + ": " + what;
            expectWhole(controller.state(), where);
            if (HasFatalFailure() || HasNonfatalFailure()) return;
        }
        m_controller.reset();  // the last saves reach the disk

        const auto written = nlohmann::ordered_json::parse(readText(saveFile()))["game-state"];
        SeededRandom random;
        const std::optional<GameState> read = parseState(written, m_clock.nowMs(), random);
        ASSERT_TRUE(read.has_value()) << "seed " << seed;
        EXPECT_EQ(serializeGameState(*read), written) << "seed " << seed;
        std::filesystem::remove(saveFile());
    }
}

} // namespace
} // namespace qm
