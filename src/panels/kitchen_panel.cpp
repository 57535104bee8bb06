/*
 * Builds the kitchen panel for one sub-tab at a time: buildKitchenPanel picks cookView or
 * counterView, and the other tab's work is not done. Each view first brings the kitchen in `state`
 * up to date and only then reads it, so the order of calls inside them matters. Burners, recipes,
 * customers and pantry dishes are then turned into plain display values, with clicks stored as
 * command lines. Burners and customers count from 0 in the code and from 1 in those commands.
 */
#include "panels/kitchen_panel.h"

#include "config/recipes.h"
#include "game/farmer.h"
#include "game/kitchen.h"
#include "game/slot_args.h"
#include "game/upgrades.h"
#include "l10n/catalog.h"
#include "l10n/l10n.h"
#include "panels/panel_rows.h"

#include <algorithm>
#include <utility>

namespace qm {

namespace {

// These words travel in the SetKitchenMode steps and come back as `kitchenMode`, so the tabs and
// the test in buildKitchenPanel must share them.
constexpr std::string_view kCookMode = "cook";
constexpr std::string_view kCounterMode = "counter";

// A dish the kitchen no longer knows (an old save) still shows, as "?" and its raw id.
std::string dishEmoji(const RecipeDef* dish)
{
    return dish != nullptr ? dish->emoji : "?";
}

// The recipe table decides, not the catalog: recipeName is asked only for a dish that was found.
std::string dishName(const RecipeDef* dish, std::string_view recipeId)
{
    return dish != nullptr ? recipeName(recipeId) : std::string{recipeId};
}

// Time left until `at`, computed in doubles so times from a damaged save cannot overflow.
std::string timeLeft(std::int64_t at, std::int64_t now)
{
    return formatDur(static_cast<double>(at) - static_cast<double>(now));
}

BurnerRow burnerRow(std::size_t position, const std::optional<BurnerJob>& burner, std::int64_t now)
{
    const auto index = static_cast<std::int64_t>(position);
    BurnerRow row;
    row.index = index;
    row.title = "🔥 " + std::to_string(index + 1);
    // An empty slot returns early and keeps the defaults: idle stays true, and there is no dish,
    // colour or click.
    if (!burner.has_value()) {
        row.status = L10n::m()("ui_burner_idle");
        return row;
    }
    const BurnerJob& job = *burner;
    const RecipeDef* dish = recipes().find(job.recipeId);
    row.idle = false;
    row.emoji = dishEmoji(dish);
    row.name = dishName(dish, job.recipeId);
    row.done = isBurnerReady(job, now);
    row.burned = isBurnerBurned(job, now);
    row.success = isBurnerSuccess(job, now);
    row.progress = burnerProgress(job, now);
    // Burned is tested before success, here and in the status below, so colour and words always
    // agree. A dish that is neither counts as cooking and shows its time left.
    row.accentColour = row.burned    ? burner_colour::kBurned
                       : row.success ? burner_colour::kSuccess
                                     : burner_colour::kCooking;
    row.status = row.burned    ? L10n::m()("ui_burner_burned")
                 : row.success ? L10n::m()("ui_burner_ready")
                               : timeLeft(job.readyAt, now);
    if (row.done) {
        // Commands count burners from 1, so position 2 gives "claim 3".
        row.click = runAction("claim " + std::to_string(index + 1));
    }
    return row;
}

PanelRow recipeRow(GameState& state, const std::string& recipeId, const RecipeDef& dish)
{
    const GameMessages& m = L10n::m();
    PanelRow row;
    row.emoji = dish.emoji;
    row.label = recipeName(recipeId);
    row.locked = !recipeUnlocked(state, recipeId);
    // A locked recipe returns before its needs are looked at. Its click only logs a warning with
    // the level required and never runs the cook command.
    if (row.locked) {
        row.meta = m("ui_locked_lv", {{"level", dish.unlockLevel}});
        row.value = "—";
        row.valueColour = panel_colour::kLocked;
        row.tip = m("ui_recipe_unlock_tip", {{"emoji", dish.emoji}, {"name", row.label}, {"level", dish.unlockLevel}});
        row.click = logAction("ui_recipe_locked_log", {{"emoji", dish.emoji}, {"level", dish.unlockLevel}}, "warning");
        return row;
    }
    row.meta = formatNeedsHave(state, dish.needs);
    row.value = dishValueText(dish);
    row.valueColour = panel_colour::kGain;
    // Short of crops the row fades, but a click still cooks: the command says what is missing.
    row.disabled = !missingNeeds(state, recipeId).empty();
    row.tip = recipeFlavorBlurb(recipeId) + "\n" + recipeBlurb(dish) + "\n" + m("ui_cook_tip");
    row.click = runAction("cook " + recipeId);
    return row;
}

KitchenCookView cookView(GameState& state, std::int64_t now, Random& random)
{
    ensureKitchen(state, now);
    // Settled before any row is built, so that a dish whose timer has just run out shows its
    // outcome at once. This is the step that draws from `random`.
    resolveReadyBurners(state, now, random);

    const GameMessages& m = L10n::m();
    const auto& burners = state.kitchen.burners;
    KitchenCookView view;
    view.burnersSection.text = m("ui_kitchen_burners", {{"n", static_cast<std::int64_t>(burners.size())}}) + " · " +
                               m("cookskill_effect", {{"pct", cookSuccessPercent(state)}});
    for (std::size_t i = 0; i < burners.size(); ++i) {
        view.burners.push_back(burnerRow(i, burners[i], now));
    }
    view.hint.text = m("ui_kitchen_burners_hint");
    view.recipesSection.text = m("ui_kitchen_recipes");
    for (const auto& [recipeId, dish] : recipes()) {
        view.recipes.push_back(recipeRow(state, recipeId, dish));
    }
    return view;
}

// `position` must be the customer's index in the counter's list, because the serve command goes by
// place and not by customer id.
CustomerCard customerCard(const GameState& state, std::size_t position, const Customer& customer, std::int64_t now)
{
    const RecipeDef* dish = recipes().find(customer.recipeId);
    const std::int64_t have = pantryCount(state, customer.recipeId);
    const std::string left = timeLeft(customer.leavesAt, now);

    CustomerCard card;
    card.id = customer.id;
    card.face = customer.face;
    card.name = customer.name;
    card.dishEmoji = dishEmoji(dish);
    card.dish = dishName(dish, customer.recipeId);
    if (customer.qty >= 2) {
        card.quantity = " ×" + std::to_string(customer.qty);
    }
    card.pay = "+" + std::to_string(customer.pay) + "$";
    // Each card is measured against the whole pantry, with nothing set aside for the others: with
    // 2 dishes in stock, two customers who each want 2 of them both show as ready.
    card.ready = have >= customer.qty;
    card.patience = customerPatienceFrac(customer, now);
    if (card.ready) {
        card.borderColour = customer_colour::kReady;
        card.borderOpacity = customer_colour::kReadyOpacity;
    } else if (card.patience < kCustomerLowPatience) {
        card.borderColour = customer_colour::kImpatient;
        card.borderOpacity = customer_colour::kImpatientOpacity;
    } else {
        card.borderColour = customer_colour::kWaiting;
        card.borderOpacity = customer_colour::kWaitingOpacity;
    }
    const std::string status = card.ready
                                   ? L10n::m()("ui_customer_ready", {{"left", left}})
                                   : L10n::m()("ui_customer_wait", {{"have", have}, {"qty", customer.qty}, {"left", left}});
    // The line ends with the time in both languages; its last showing is where the time starts.
    const std::size_t timeAt = std::min(status.rfind(left), status.size());
    card.statusWords = status.substr(0, timeAt);
    card.statusTime = status.substr(timeAt);
    card.click = runAction("serve " + std::to_string(position + 1));
    return card;
}

// Takes no generator and does not call resolveReadyBurners; that is left to the cook tab.
KitchenCounterView counterView(GameState& state, std::int64_t now)
{
    ensureKitchen(state, now);

    const GameMessages& m = L10n::m();
    const auto& customers = state.kitchen.counter.customers;
    KitchenCounterView view;
    for (std::size_t k = 0; k < customers.size(); ++k) {
        view.customers.push_back(customerCard(state, k, customers[k], now));
    }
    if (customers.empty()) {
        view.emptyStage = m("ui_counter_empty");
    }
    view.status.text = m("ui_counter_status", {{"n", static_cast<std::int64_t>(customers.size())},
                                               {"cap", maxCustomers(farmerLevel(state))},
                                               {"rep", state.kitchenRep}});
    view.readySection.text = m("ui_ready_dishes");

    for (const std::string& recipeId : ownedPantryIds(state)) {
        // Matches the dish alone, not the quantity, so a chip is highlighted even when the stock
        // is too small for the order.
        const bool wanted = std::any_of(customers.begin(), customers.end(),
                                        [&](const Customer& customer) { return customer.recipeId == recipeId; });
        view.pantry.push_back(PantryChip{recipeId, dishEmoji(recipes().find(recipeId)),
                                         " ×" + std::to_string(pantryCount(state, recipeId)), wanted});
    }
    if (view.pantry.empty()) {
        view.pantryEmpty = PanelEmpty{m("ui_pantry_empty")};
    }
    return view;
}

} // namespace

KitchenPanel buildKitchenPanel(GameState& state, std::string_view kitchenMode, std::int64_t now, Random& random)
{
    KitchenPanel panel;
    panel.subtabs = modeSubtabs<panel_step::SetKitchenMode>(
        {{kCookMode, "ui_tab_cook"}, {kCounterMode, "ui_tab_counter"}}, kitchenMode);
    // An unknown or empty mode falls through to the cook tab.
    if (kitchenMode == kCounterMode) {
        panel.view = counterView(state, now);
    } else {
        panel.view = cookView(state, now, random);
    }
    return panel;
}

} // namespace qm
