/*
 * Runs the queue of customers who order dishes from the pantry. tickCounter sends away those whose
 * time is up, charges reputation for them unless the player was absent, and lets at most one new
 * customer in when nextAt is reached. A customer's dish, quantity, pay and leaving time are fixed
 * on arrival, and serving works from those stored values. serveNext picks the first order the
 * pantry can fill and passes it to serveCustomer, which takes the dishes, pays credits, reputation
 * and experience, and removes the customer.
 */
#include "game/kitchen_counter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>

#include "config/recipes.h"
#include "game/farmer.h"
#include "game/kitchen.h"
#include "l10n/catalog.h"
#include "l10n/l10n.h"
#include "model/save_range.h"

namespace qm {

namespace {

// These two limits bound both the draw and the clamp after it, so a longer wait for two dishes
// still ends at 4 hours.
constexpr std::int64_t minPatienceMs = 1800000;   // 30 minutes
constexpr std::int64_t maxPatienceMs = 14400000;  // 4 hours

// Next customer: this long after the last attempt, plus up to nextCustomerJitterMs − 1.
constexpr std::int64_t nextCustomerDelayMs = 40000;
constexpr std::int64_t nextCustomerJitterMs = 25000;
// Visit ids end in a draw 0..9998.
constexpr std::int64_t visitIdRange = 9999;
// Cheap dishes (unlocked by this level) are sometimes ordered twice.
constexpr std::int64_t doubleOrderMaxUnlockLevel = 3;
constexpr double doubleOrderChance = 0.22;
// A tip when at least this share of the patience is left.
constexpr double tipPatienceShare = 0.55;
constexpr std::int64_t tipPercent = 18;

// The size in the type must match the list: with fewer names the rest would be null pointers, and
// makeCustomer builds a string from whichever entry it draws.
const std::array<const char*, 18> customerNames{
    "Rye", "Moss", "Pip", "Nell", "Ash", "Bram", "Cora", "Jude", "Wren",
    "Oat", "Sage", "Finn", "Lark", "Dove", "Reed", "Mira", "Cole", "Tess",
};

// ceiling(value × percent ÷ 100), exact in whole numbers, for either sign.
std::int64_t ceilPercent(std::int64_t value, std::int64_t percent)
{
    // 45 at 18 percent scales to 810, giving 8 with 10 over, so 9. 50 gives exactly 9. For -45,
    // division already cuts towards zero to -8, the ceiling, and the negative remainder adds
    // nothing.
    const std::int64_t scaled = value * percent;
    return scaled / 100 + (scaled % 100 > 0 ? 1 : 0);
}

// Faster service of a shorter-tempered customer earns more: the bonus
// percent by how long the customer was willing to wait in total.
std::int64_t rushPercent(const Customer& customer)
{
    const double span =
        std::max(1.0, static_cast<double>(customer.leavesAt) - static_cast<double>(customer.arrivedAt));
    // The bands end at 45, 90 and 120 minutes, limits included. The present time plays no part: a
    // customer with a 40-minute wait brings 15 percent whether served at once or in the last
    // minute.
    if (span <= 2700000.0) {
        return 15;
    }
    if (span <= 5400000.0) {
        return 10;
    }
    if (span <= 7200000.0) {
        return 5;
    }
    return 0;
}

// Dishes weigh by the square root of their price, so dearer dishes come up a
// little more often than cheap ones.
std::int64_t customerDishWeight(const RecipeDef& dish)
{
    // A price of 25 weighs 10 and a price of 100 weighs 20, so four times the price doubles the
    // weight. Negative prices count as 0 before the root, and the minimum of 1 keeps a free dish
    // in the draw.
    const double weight = std::sqrt(static_cast<double>(std::max<std::int64_t>(dish.basePrice, 0))) * 2.0;
    return std::max<std::int64_t>(1, std::llround(weight));
}

std::string pickCustomerRecipe(GameState& state, Random& random)
{
    std::vector<const RecipeDef*> candidates;
    for (const auto& [id, dish] : recipes()) {
        if (recipeUnlocked(state, id)) {
            candidates.push_back(&dish);
        }
    }
    // Also guards the call to back() at the end, which needs at least one candidate.
    if (candidates.empty()) {
        return "fodder";
    }
    std::int64_t total = 0;
    for (const RecipeDef* dish : candidates) {
        total += customerDishWeight(*dish);
    }
    // A weighted draw: with weights 10, 20 and 30, a draw of 0.4 starts at 24, drops to 14 after
    // the first dish and to -6 after the second, which is chosen.
    double a = random.nextDouble() * static_cast<double>(total);
    for (const RecipeDef* dish : candidates) {
        a -= static_cast<double>(customerDishWeight(*dish));
        if (a <= 0.0) {
            return dish->id;
        }
    }
    // Reached only if the subtraction leaves something above 0; the last dish then takes the draw,
    // so an id is returned in any case.
    return candidates.back()->id;
}

Customer makeCustomer(GameState& state, std::int64_t now, Random& random)
{
    // The draws below share one Random, so their order decides which number feeds which field. The
    // dish comes first because the quantity depends on it, and the quantity comes before patience,
    // which it lengthens.
    const std::string recipeId = pickCustomerRecipe(state, random);
    const RecipeDef* dish = recipes().find(recipeId);
    std::int64_t qty = 1;
    if (dish != nullptr && dish->unlockLevel <= doubleOrderMaxUnlockLevel) {
        qty = random.nextDouble() < doubleOrderChance ? 2 : 1;
    }
    const std::span<const std::string_view> faces = customerFaces();
    const std::string face{faces[static_cast<std::size_t>(random.nextInt(std::ssize(faces)))]};
    const std::string name = customerNames[static_cast<std::size_t>(random.nextInt(std::ssize(customerNames)))];
    const std::int64_t patience = rollCustomerPatienceMs(random, qty);
    const std::string visitId = "c-" + std::to_string(now) + "-" + std::to_string(random.nextInt(visitIdRange));
    // The price is settled now and kept with the order. Two dishes at 30 each make 60; a dish the
    // table does not know pays 0.
    const std::int64_t pay = dish != nullptr ? qty * customerPayPerDish(*dish) : 0;
    return Customer{visitId, face, name, recipeId, qty, pay, now, now + patience};
}

void scheduleNextCustomer(GameState& state, std::int64_t now, Random& random)
{
    state.kitchen.counter.nextAt = now + nextCustomerDelayMs + random.nextInt(nextCustomerJitterMs);
}

// An order is filled whole or not at all: with 1 dish held, an order for 2 does not count as
// fillable.
bool pantryFills(const GameState& state, const Customer& customer)
{
    return pantryCount(state, customer.recipeId) >= customer.qty;
}

std::string dishEmojiOr(std::string_view recipeId, std::string_view fallback)
{
    const RecipeDef* dish = recipes().find(recipeId);
    return dish != nullptr ? dish->emoji : std::string{fallback};
}

GameLogLine arrivalLine(const Customer& customer)
{
    const std::string qtyNote = customer.qty > 1 ? L10n::m()("qty_note", {{"qty", customer.qty}}) : std::string{};
    return {L10n::m()("customer_arrived", {{"face", customer.face},
                                           {"customer", customer.name},
                                           {"emoji", dishEmojiOr(customer.recipeId, "?")},
                                           {"dish", recipeName(customer.recipeId)},
                                           {"qtyNote", qtyNote},
                                           {"pay", customer.pay}}),
            "system"};
}

} // namespace

std::span<const std::string_view> customerFaces()
{
    // Static, because the returned span only points at the array and must stay valid after the
    // call. Some faces are several code points joined into one picture, so an entry has to be
    // handled as a whole string.
    static constexpr std::array<std::string_view, 12> faces{
        "🧔",
        "👩",
        "🧓",
        "👨",
        "👧",
        "🧑",
        "👷",
        "🧙",
        "\U0001F575\uFE0F",
        "\U0001F468\u200D\U0001F33E",
        "\U0001F469\u200D\U0001F373",
        "\U0001F9D4\u200D\u2642\uFE0F",
    };
    return faces;
}

std::int64_t rollCustomerPatienceMs(Random& random, std::int64_t qty)
{
    // nextInt stops one short of its argument; the + 1 makes the full 4 hours a possible result.
    std::int64_t patience = minPatienceMs + random.nextInt(maxPatienceMs - minPatienceMs + 1);
    if (qty > 1) {
        // × 1.15 to the nearest ms, halves up; exact in whole numbers.
        patience = (patience * 115 + 50) / 100;
    }
    // Only the longer wait for two dishes can pass the limit: a roll of 14000000 becomes 16100000
    // and is cut to 14400000.
    return std::clamp(patience, minPatienceMs, maxPatienceMs);
}

std::optional<Customer> spawnCustomer(GameState& state, std::int64_t now, Random& random)
{
    ensureKitchen(state, now);
    auto& customers = state.kitchen.counter.customers;
    // Checked here as well as in tickCounter, so a direct call cannot overfill the counter either.
    if (static_cast<std::int64_t>(customers.size()) >= maxCustomers(farmerLevel(state))) {
        return std::nullopt;
    }
    customers.push_back(makeCustomer(state, now, random));
    // The caller gets a copy, which stays usable whatever happens to the list afterwards.
    // Scheduling the next arrival is left to tickCounter.
    return customers.back();
}

double customerPatienceFrac(const Customer& customer, std::int64_t now)
{
    // In doubles: times from a damaged save must not overflow the subtraction.
    const double span =
        std::max(1.0, static_cast<double>(customer.leavesAt) - static_cast<double>(customer.arrivedAt));
    const double left = static_cast<double>(customer.leavesAt) - static_cast<double>(now);
    // 1 on arrival and 0 from leavesAt on. With a one-hour wait, 33 minutes left gives 0.55, which
    // just earns the tip.
    return std::clamp(left / span, 0.0, 1.0);
}

ActionResult serveCustomer(GameState& state, std::int64_t index, std::int64_t now)
{
    ensureKitchen(state, now);
    auto& customers = state.kitchen.counter.customers;
    if (index < 0 || index >= static_cast<std::int64_t>(customers.size())) {
        return ActionResult::failure(L10n::m()("customer_none"));
    }
    const auto at = customers.begin() + index;
    // A copy, because the entry is erased before the message and the result data are built from
    // it.
    const Customer customer = *at;
    const RecipeDef* dish = recipes().find(customer.recipeId);
    if (dish == nullptr) {
        // The customer is removed although the call fails, since an order for an unknown dish
        // could never be served and would hold a place until its time ran out.
        customers.erase(at);
        return ActionResult::failure(L10n::m()("customer_unknown_dish"));
    }
    const std::int64_t have = pantryCount(state, customer.recipeId);
    if (have < customer.qty) {
        return ActionResult::failure(
            L10n::m()("need_dish", {{"emoji", dish->emoji}, {"qty", customer.qty}, {"have", have}}));
    }
    // A damaged order with a negative quantity gets past the stock check above and is refused
    // here, before anything is paid.
    if (!takePantry(state, customer.recipeId, customer.qty)) {
        return ActionResult::failure(L10n::m()("pantry_glitch"));
    }

    // Tip and rush are both worked out on the plain pay and do not build on each other. For a pay
    // of 45 served early with a 15 percent rush, the tip is 9 and the rush 7 (6.75 rounded up), 61
    // in all.
    const std::int64_t tip =
        customerPatienceFrac(customer, now) >= tipPatienceShare ? ceilPercent(customer.pay, tipPercent) : 0;
    const std::int64_t rush = ceilPercent(customer.pay, rushPercent(customer));
    state.credits = addWithinSave(state.credits, customer.pay + tip + rush);
    const std::int64_t rep = grantKitchenRep(state);
    customers.erase(at);
    countOne(state.stats.served);
    const HarvestXpResult xp = grantServeXp(state, customer.recipeId, customer.qty);

    std::string message = L10n::m()("served", {{"face", customer.face},
                                               {"customer", customer.name},
                                               {"emoji", dish->emoji},
                                               {"qty", customer.qty},
                                               {"pay", customer.pay}});
    // Zero amounts are left out of the text, while the result data below always carries them.
    if (tip > 0) {
        message += L10n::m()("served_tip", {{"tip", tip}});
    }
    if (rush > 0) {
        message += L10n::m()("served_rush", {{"rush", rush}});
    }
    message += L10n::m()("served_rep", {{"rep", rep}});
    if (xp.xp > 0) {
        message += L10n::m()("harvest_xp", {{"xp", xp.xp}});
    }

    ResultData data;
    data.set("earned", customer.pay + tip + rush);
    data.set("tip", tip);
    data.set("rush", rush);
    data.set("rep", rep);
    data.set("recipeId", customer.recipeId);
    data.set("xp", xp.xp);
    data.set("leveled", xp.leveled);
    data.set("level", xp.level);
    return ActionResult::success(std::move(message), std::move(data));
}

ActionResult serveNext(GameState& state, std::int64_t now, std::optional<std::string_view> recipeId)
{
    ensureKitchen(state, now);
    const auto& customers = state.kitchen.counter.customers;
    auto chosen = customers.end();
    // A requested dish is only a preference: if nobody waiting for it can be served, the search
    // below takes any order the pantry can fill. New customers join at the back, so both searches
    // favour the one who came first.
    if (recipeId.has_value()) {
        chosen = std::find_if(customers.begin(), customers.end(), [&](const Customer& customer) {
            return customer.recipeId == *recipeId && pantryFills(state, customer);
        });
    }
    if (chosen == customers.end()) {
        chosen = std::find_if(customers.begin(), customers.end(),
                              [&](const Customer& customer) { return pantryFills(state, customer); });
    }
    if (chosen == customers.end()) {
        return ActionResult::failure(L10n::m()(customers.empty() ? "counter_empty" : "no_matching_dish"));
    }
    // The iterator becomes an index here, before serveCustomer changes the list.
    return serveCustomer(state, chosen - customers.begin(), now);
}

std::int64_t grantKitchenRep(GameState& state)
{
    // The maximum is tested before adding, so a huge stored value cannot overflow, and the clamp
    // lifts a negative one to at least 0. The return value is the fixed step, even when the
    // maximum swallows part or all of it.
    const std::int64_t rep = state.kitchenRep;
    state.kitchenRep =
        rep >= kitchenRepMax ? kitchenRepMax : std::clamp<std::int64_t>(rep + kitchenRepPerServe, 0, kitchenRepMax);
    return kitchenRepPerServe;
}

std::vector<GameLogLine> tickCounter(GameState& state, std::int64_t now, bool online, Random& random)
{
    std::vector<GameLogLine> lines;
    auto& counter = state.kitchen.counter;

    std::vector<Customer> waiting;
    std::int64_t left = 0;
    std::int64_t lost = 0;
    for (auto& customer : counter.customers) {
        // A customer whose leavesAt equals now is already gone. Those who stay are moved over in
        // their old order, which serveNext relies on.
        if (now < customer.leavesAt) {
            waiting.push_back(std::move(customer));
            continue;
        }
        ++left;
        countOne(state.stats.leftHungry);
        lines.push_back({L10n::m()("customer_left", {{"face", customer.face},
                                                     {"customer", customer.name},
                                                     {"emoji", dishEmojiOr(customer.recipeId, "?")}}),
                         "error"});
        if (online) {
            const std::int64_t before = state.kitchenRep;
            // Compared before subtracting, so reputation stops at 0. What counts as lost is the
            // real drop: if 3 points are left and the penalty is larger, only 3 are added.
            state.kitchenRep = before > kitchenRepPerLeave ? before - kitchenRepPerLeave : 0;
            lost += std::max<std::int64_t>(0, before - state.kitchenRep);
        }
    }
    // Put back before the arrival step, so places freed in this tick can be taken straight away.
    counter.customers = std::move(waiting);

    if (left > 0) {
        // An absence is explained by one grace line. When the player was present but reputation
        // already stood at 0, nothing was lost and no summary is written.
        if (!online) {
            lines.push_back({L10n::m()("kitchen_rep_offline_grace", {{"n", left}}), "dim"});
        } else if (lost > 0) {
            lines.push_back(
                {L10n::m()("kitchen_rep_lost", {{"n", left}, {"lost", lost}, {"rep", state.kitchenRep}}), "warning"});
        }
    }

    if (now >= counter.nextAt) {
        if (static_cast<std::int64_t>(counter.customers.size()) < maxCustomers(farmerLevel(state))) {
            if (const auto customer = spawnCustomer(state, now, random)) {
                lines.push_back(arrivalLine(*customer));
            }
        }
        // Runs even when the counter is full; otherwise nextAt would stay in the past and a
        // customer would step in the moment a place came free. Counting from now also means that a
        // long absence brings one arrival, not a burst of missed ones.
        scheduleNextCustomer(state, now, random);
    }
    return lines;
}

} // namespace qm
