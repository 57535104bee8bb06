#pragma once

// What a random game is made of, shared by the random-play test, the fuzzers
// and the soak: the words a player may type, every click the panel on screen
// offers, and what must hold after every step of any game. No test framework
// here, so that the fuzzers and the soak can use it as it is.

#include "panels/garden_panel.h"
#include "panels/inv_panel.h"
#include "panels/kitchen_panel.h"
#include "panels/panel_action.h"
#include "panels/shop_panel.h"
#include "panels/tools_panel.h"
#include "state/game_controller.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qm::test {

inline constexpr auto kVerbs = std::to_array<std::string_view>({
    "plant", "p",      "dig",    "rm",      "hive",   "confirm", "cancel", "y",     "n",       "water",   "fert",
    "spray", "shoo",   "harvest", "h",      "shop",   "tools",   "kitchen", "cook", "claim",   "serve",   "sell",
    "buy",   "inv",    "garden", "stats",   "weather", "forecast", "soil",  "quest", "zoom",    "lang",    "author",
    "reset", "clear",  "help",   "?",       "store",  "upgrade", "order",  "crop",  "language", "frobnicate", "",
    "🌱"});
inline constexpr auto kWords = std::to_array<std::string_view>({
    "grass",  "clover",    "carrot",     "onion",     "tomato",  "ratatouille", "beehive", "banana", "watercan",
    "can",    "pesticide", "fertilizer", "dynamite",  "hive",    "harvestskill", "cookskill", "calendar", "fieldrow",
    "fodder", "clover_tea", "carrot_juice", "1",       "2",       "3",           "7",       "24",     "25",
    "32",     "0",         "-1",         "99999999999999999999", "all", "buy", "sell", "upgrades", "counter", "blast",
    "y",      "pl",        "en",         "125",       "żółw",    "x y",         "ALL"});

// Every click the panel now on screen offers: rows, shift-clicks, sub-tabs,
// seed buttons, plots, burners and customers.
inline std::vector<PanelAction> clicksOnScreen(GameController& controller, Random& random)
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

// One step of a random game: a typed line (six times in ten), a click the
// panel on screen offers (three in ten) or a click on a plot index, a few of
// them off the field. The dice pick; `panelRandom` settles what building the
// panel may draw. Answers what was done, for a failure to name.
inline std::string playRandomStep(GameController& controller, std::mt19937_64& dice, Random& panelRandom)
{
    const auto pick = [&dice](std::size_t n) { return static_cast<std::size_t>(dice() % n); };
    const std::size_t kind = pick(10);
    if (kind < 6) {
        std::string line{kVerbs[pick(kVerbs.size())]};
        for (std::size_t words = pick(4); words > 0; --words) line += " " + std::string{kWords[pick(kWords.size())]};
        controller.runCommand(line, pick(4) != 0);
        return line;
    }
    if (kind < 9) {
        const std::vector<PanelAction> clicks = clicksOnScreen(controller, panelRandom);
        std::string what = "a click on the " + controller.context().view + " panel";
        if (!clicks.empty()) performPanelAction(controller, clicks[pick(clicks.size())]);
        return what;
    }
    const auto index = static_cast<std::int64_t>(pick(36)) - 2;
    controller.onSlotClick(index);
    return "a click on plot index " + std::to_string(index);
}

// What must hold after every step of any game: nothing, or what is broken.
inline std::optional<std::string> wholeGameProblem(const GameState& state)
{
    if (state.slots.size() != 24 && state.slots.size() != 32) {
        return "a field of " + std::to_string(state.slots.size()) + " plots";
    }
    for (const Bag* bag : {&state.inventory.stock, &state.inventory.items, &state.inventory.pantry, &state.upgrades}) {
        for (const auto& [id, count] : *bag) {
            if (count < 1) return "a bag holds " + std::to_string(count) + " of " + id;
        }
    }
    for (const PlotSlot& slot : state.slots) {
        if (slot.type == SlotType::plant && !(slot.plantId && slot.plantedAt)) return "a plant without a crop or a time";
        if (slot.type == SlotType::obstacle && !slot.obstacleId) return "an obstacle without a kind";
    }
    if (state.credits < 0) return "credits " + std::to_string(state.credits);
    if (state.kitchenRep < 0) return "reputation " + std::to_string(state.kitchenRep);
    if (state.kitchen.burners.empty()) return "no burners";
    return std::nullopt;
}

} // namespace qm::test
