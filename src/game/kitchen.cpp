/*
 * Turns crops into dishes on a list of burner slots, where an empty optional is an idle burner.
 * startCook takes crops from the stock and fills a slot; from then on readiness is just a
 * comparison of the clock with readyAt. Whichever of the tick, resolveReadyBurners or a claim
 * reaches a ready dish first settles its fate, and the result stays in the job. claimBurner then
 * empties the slot and puts a good dish in the pantry, from which the counter serves. tickKitchen
 * announces finished dishes before it runs the counter.
 */
#include "game/kitchen.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "config/plants.h"
#include "config/recipes.h"
#include "game/farmer.h"
#include "game/inventory.h"
#include "game/upgrades.h"
#include "l10n/catalog.h"
#include "l10n/joined.h"
#include "l10n/l10n.h"
#include "model/save_range.h"

namespace qm {

namespace {

// Used only while nextAt is still 0; later gaps between customers are set by the counter itself.
constexpr std::int64_t firstCustomerDelayMs = 40000;

// The crop's emoji, or `fallback` for a crop the table does not know.
std::string cropEmojiOr(std::string_view cropId, std::string_view fallback)
{
    const PlantDef* crop = plants().find(cropId);
    return crop != nullptr ? crop->emoji : std::string{fallback};
}

// Null for an index outside the list. The pointer leads into the vector, so it must be fetched
// after ensureKitchen, which may resize the list.
std::optional<BurnerJob>* burnerAt(GameState& state, std::int64_t index)
{
    auto& burners = state.kitchen.burners;
    if (index < 0 || index >= static_cast<std::int64_t>(burners.size())) {
        return nullptr;
    }
    return &burners[static_cast<std::size_t>(index)];
}

// The log line announcing a dish the tick found ready, cooked or burned.
GameLogLine burnerOutcomeLine(const GameState& state, std::size_t index, const std::string& recipeId, bool good)
{
    const RecipeDef* dish = recipes().find(recipeId);
    const std::string emoji = dish != nullptr ? dish->emoji : std::string{"?"};
    const std::string name = dish != nullptr ? recipeName(recipeId) : recipeId;
    // Texts number the burners from 1, so slot 0 is shown as burner 1.
    const auto n = static_cast<std::int64_t>(index) + 1;
    if (good) {
        return {L10n::m()("burner_ready", {{"n", n}, {"emoji", emoji}, {"name", name}}), "warning"};
    }
    // pct is the chance of success as it stands now, not the chance of burning.
    return {L10n::m()("burner_burned",
                      {{"n", n}, {"emoji", emoji}, {"name", name}, {"pct", cookSuccessPercent(state)}}),
            "error"};
}

} // namespace

std::int64_t burnerCount(GameState& state)
{
    const std::int64_t level = farmerLevel(state);
    // The steps add up: level 12 gives 2, level 13 gives 3, and level 24 passes both tests for 4.
    return 2 + (level >= 13 ? 1 : 0) + (level >= 24 ? 1 : 0);
}

KitchenState& ensureKitchen(GameState& state, std::int64_t now)
{
    auto& burners = state.kitchen.burners;
    const auto wanted = static_cast<std::size_t>(burnerCount(state));
    while (burners.size() < wanted) {
        burners.emplace_back();
    }
    // A busy burner is never dropped; the list shrinks only from idle ones at the end.
    while (burners.size() > wanted && !burners.back().has_value()) {
        burners.pop_back();
    }
    // 0 means no customer has been scheduled yet. Left at 0, the counter's test of now against
    // nextAt would bring someone in on the first tick.
    if (state.kitchen.counter.nextAt == 0) {
        state.kitchen.counter.nextAt = now + firstCustomerDelayMs;
    }
    return state.kitchen;
}

bool recipeUnlocked(GameState& state, std::string_view recipeId)
{
    const RecipeDef* dish = recipes().find(recipeId);
    return dish != nullptr && farmerLevel(state) >= dish->unlockLevel;
}

std::vector<std::string> missingNeeds(const GameState& state, std::string_view recipeId)
{
    const RecipeDef* dish = recipes().find(recipeId);
    if (dish == nullptr) {
        // The unknown dish is reported as an entry because an empty list means that nothing is
        // missing.
        return {L10n::m()("recipe_unknown", {{"recipeId", recipeId}})};
    }
    std::vector<std::string> missing;
    for (const auto& [cropId, need] : dish->needs) {
        // Each shortage shows both numbers, such as need 3 and have 1. A crop missing from the
        // table appears by its id in place of an emoji.
        const std::int64_t have = stockCount(state, cropId);
        if (have < need) {
            missing.push_back(L10n::m()(
                "need_item", {{"emoji", cropEmojiOr(cropId, cropId)}, {"need", need}, {"have", have}}));
        }
    }
    return missing;
}

ActionResult startCook(GameState& state, std::string_view recipeId, std::int64_t now)
{
    const RecipeDef* dish = recipes().find(recipeId);
    if (dish == nullptr) {
        return ActionResult::failure(L10n::m()("recipe_unknown", {{"recipeId", recipeId}}));
    }
    if (!recipeUnlocked(state, recipeId)) {
        return ActionResult::failure(L10n::m()("recipe_locked", {{"emoji", dish->emoji}}));
    }
    if (const auto missing = missingNeeds(state, recipeId); !missing.empty()) {
        return ActionResult::failure(L10n::m()("missing_needs", {{"list", joined(missing, ", ")}}));
    }
    // From here on nothing resizes the burner list, so the iterator to the idle slot stays valid
    // until the job is written.
    auto& burners = ensureKitchen(state, now).burners;
    const auto idle = std::find_if(burners.begin(), burners.end(),
                                   [](const std::optional<BurnerJob>& burner) { return !burner.has_value(); });
    if (idle == burners.end()) {
        return ActionResult::failure(L10n::m()("all_burners_busy"));
    }
    // Crops are taken only after an idle burner has been found, so a full kitchen costs no stock.
    for (const auto& [cropId, need] : dish->needs) {
        if (!takeStock(state, cropId, need)) {
            // Crops taken before this one stay taken.
            return ActionResult::failure(L10n::m()("could_not_take", {{"id", cropId}}));
        }
    }
    // The result data carries the 0-based slot while the message shows index + 1. The new job
    // starts unannounced and with its fate open.
    const auto index = static_cast<std::int64_t>(idle - burners.begin());
    *idle = BurnerJob{dish->id, now, now + dish->cookMs, false, std::nullopt};
    ResultData data;
    data.set("burner", index);
    return ActionResult::success(
        L10n::m()("cooking", {{"n", index + 1}, {"emoji", dish->emoji}, {"name", recipeName(dish->id)}}),
        std::move(data));
}

std::optional<bool> resolveBurnerOutcome(GameState& state, BurnerJob& job, std::int64_t now, Random& random)
{
    if (now < job.readyAt) {
        return std::nullopt;
    }
    // A settled fate is handed back without a new draw, so the tick, the panel and the claim agree
    // and a burned dish is counted once.
    if (job.succeeded.has_value()) {
        return job.succeeded;
    }
    // The cooking skill counts as owned at the moment the fate is settled.
    const bool good = random.nextInt(100) < cookSuccessPercent(state);
    // With a skill of 70, a draw of 69 is good and a draw of 70 burns. Storing the result is what
    // stops later calls from drawing again.
    job.succeeded = good;
    if (!good) {
        countOne(state.stats.burned);
    }
    return good;
}

void resolveReadyBurners(GameState& state, std::int64_t now, Random& random)
{
    for (auto& burner : state.kitchen.burners) {
        if (burner.has_value()) {
            // The result stays in the job, so the return value is not needed. notified is left
            // alone, and the next tickKitchen still announces the dish.
            resolveBurnerOutcome(state, *burner, now, random);
        }
    }
}

double burnerProgress(const BurnerJob& job, std::int64_t now)
{
    // In doubles: times from a damaged save must not overflow the subtraction.
    const double span = std::max(1.0, static_cast<double>(job.readyAt) - static_cast<double>(job.startedAt));
    const double done = static_cast<double>(now) - static_cast<double>(job.startedAt);
    // The span is at least 1 ms, so a job with equal times does not divide by zero. 30 s into a
    // 120 s dish gives 0.25; a time before the start gives 0.
    return std::clamp(done / span, 0.0, 1.0);
}

bool isBurnerReady(const BurnerJob& job, std::int64_t now)
{
    return now >= job.readyAt;
}

// An empty optional equals neither true nor false, so a ready dish whose fate is still open counts
// as neither a success nor burned until resolveBurnerOutcome has run.
bool isBurnerSuccess(const BurnerJob& job, std::int64_t now)
{
    return isBurnerReady(job, now) && job.succeeded == true;
}

bool isBurnerBurned(const BurnerJob& job, std::int64_t now)
{
    return isBurnerReady(job, now) && job.succeeded == false;
}

ActionResult claimBurner(GameState& state, std::int64_t index, std::int64_t now, Random& random)
{
    ensureKitchen(state, now);
    // Looked up after ensureKitchen, since dropping or adding burners could leave an earlier
    // pointer dangling.
    std::optional<BurnerJob>* burner = burnerAt(state, index);
    if (burner == nullptr) {
        return ActionResult::failure(L10n::m()("bad_burner"));
    }
    const std::int64_t n = index + 1;
    if (!burner->has_value()) {
        return ActionResult::failure(L10n::m()("burner_empty", {{"n", n}}));
    }
    BurnerJob& job = **burner;
    if (!isBurnerReady(job, now)) {
        const std::int64_t remainingMs = job.readyAt - now;
        // Rounds up to whole seconds: 1500 ms shows 2, 2000 ms shows 2, and 1 ms shows 1, so a
        // cooking dish never reads as 0 seconds.
        const std::int64_t seconds = remainingMs / 1000 + (remainingMs % 1000 != 0 ? 1 : 0);
        return ActionResult::failure(L10n::m()("burner_cooking", {{"n", n}, {"s", seconds}}));
    }
    // Copied because the job is destroyed by the reset below, while the texts and the pantry still
    // need the id.
    const std::string recipeId = job.recipeId;
    const RecipeDef* dish = recipes().find(recipeId);
    if (dish == nullptr) {
        // The slot is freed although the claim fails; otherwise a job for a dish no longer in the
        // table would block the burner for good.
        burner->reset();
        return ActionResult::failure(L10n::m()("recipe_broken"));
    }
    // Readiness was checked above, so a fate always comes back here. This has to run before the
    // reset, as it reads and writes the job.
    const bool good = resolveBurnerOutcome(state, job, now, random).value_or(false);
    burner->reset();
    const std::string name = recipeName(recipeId);
    ResultData data;
    data.set("recipeId", recipeId);
    if (good) {
        addPantry(state, recipeId);
        countOne(state.stats.cooked);
        data.set("qty", std::int64_t{1});
        data.set("burned", false);
        return ActionResult::success(
            L10n::m()("claimed", {{"emoji", dish->emoji}, {"name", name}, {"qty", std::int64_t{1}}}),
            std::move(data));
    }
    // Burned: the ingredients are lost; stats.burned was counted when the fate was settled.
    const std::int64_t pct = cookSuccessPercent(state);
    data.set("burned", true);
    data.set("pct", pct);
    return ActionResult::success(
        L10n::m()("cleared_burned", {{"emoji", dish->emoji}, {"name", name}, {"pct", pct}}), std::move(data));
}

ClaimReadyResult claimReady(GameState& state, std::int64_t now, Random& random)
{
    ensureKitchen(state, now);
    ClaimReadyResult result;
    bool anyClaimed = false;
    // The size is read again on each round because ensureKitchen inside claimBurner can drop idle
    // burners at the end. Burner i is still busy at that moment, so index i remains valid after
    // the claim.
    for (std::size_t i = 0; i < state.kitchen.burners.size(); ++i) {
        const auto& burner = state.kitchen.burners[i];
        if (!burner.has_value() || !isBurnerReady(*burner, now)) {
            continue;
        }
        const ActionResult claim = claimBurner(state, static_cast<std::int64_t>(i), now, random);
        // Judged by the slot and not by claim.ok, since a job with an unknown dish is cleared by a
        // failed claim. One good, one burned and one such job give cleared 3 and claimed 1.
        if (!state.kitchen.burners[i].has_value()) ++result.cleared;
        if (!claim.ok) {
            continue;
        }
        anyClaimed = true;
        const bool burned = claim.data.boolOr("burned", false);
        result.lines.push_back({claim.message.value_or(""), burned ? "warning" : "success"});
        if (!burned) {
            ++result.claimed;
        }
    }
    if (!anyClaimed) {
        result.lines.push_back({L10n::m()("nothing_to_claim"), "dim"});
    }
    return result;
}

std::int64_t pantryCount(const GameState& state, std::string_view recipeId)
{
    return bagCount(state.inventory.pantry, recipeId);
}

void addPantry(GameState& state, std::string_view recipeId)
{
    bagAdd(state.inventory.pantry, recipeId, 1);
}

bool takePantry(GameState& state, std::string_view recipeId, std::int64_t n)
{
    // A negative take would add dishes; only a damaged customer order can ask for one.
    return n >= 0 && bagTake(state.inventory.pantry, recipeId, n);
}

std::vector<std::string> ownedPantryIds(const GameState& state)
{
    std::vector<std::string> ids;
    for (const auto& [id, count] : state.inventory.pantry) {
        if (count >= 1 && recipes().contains(id)) {
            ids.push_back(id);
        }
    }
    // The bag lists ids in the order they were added; sorting makes the result independent of what
    // was cooked first.
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<GameLogLine> tickKitchen(GameState& state, std::int64_t now, Random& random)
{
    ensureKitchen(state, now);
    // Written as a comparison with the last tick so no subtraction can overflow.
    const bool online = state.lastActiveAt >= now - kitchenOfflineGraceMs;

    std::vector<GameLogLine> lines;
    for (std::size_t i = 0; i < state.kitchen.burners.size(); ++i) {
        auto& burner = state.kitchen.burners[i];
        // notified limits each dish to one announcement, however many ticks pass before it is
        // claimed.
        if (!burner.has_value() || burner->notified || !isBurnerReady(*burner, now)) {
            continue;
        }
        // A dish already settled by the panel returns its stored fate, so the line matches what
        // the player saw.
        const bool good = resolveBurnerOutcome(state, *burner, now, random).value_or(false);
        burner->notified = true;
        lines.push_back(burnerOutcomeLine(state, i, burner->recipeId, good));
    }

    // online comes from the previous tick's time and decides whether departures cost reputation.
    auto counterLines = tickCounter(state, now, online, random);
    lines.insert(lines.end(), std::make_move_iterator(counterLines.begin()),
                 std::make_move_iterator(counterLines.end()));

    // Has to follow the working out of online: set earlier, every absence would look 0 ms long and
    // the grace would never apply.
    state.lastActiveAt = now;
    return lines;
}

std::string formatNeeds(const Bag& needs)
{
    std::vector<std::string> parts;
    for (const auto& [cropId, need] : needs) {
        parts.push_back(cropEmojiOr(cropId, "?") + std::to_string(need));
    }
    return joined(parts, " ");
}

std::string formatNeedsHave(const GameState& state, const Bag& needs)
{
    std::vector<std::string> parts;
    for (const auto& [cropId, need] : needs) {
        // The stock is not capped at the need, so 5 held for a need of 2 reads 5/2.
        parts.push_back(cropEmojiOr(cropId, "?") + std::to_string(stockCount(state, cropId)) + "/" +
                        std::to_string(need));
    }
    return joined(parts, " ");
}

// The pay comes from the same function that prices an order, so it is the amount for one dish
// before tip and rush.
std::string recipeBlurb(const RecipeDef& def)
{
    return L10n::m()("recipe_blurb",
                     {{"needs", formatNeeds(def.needs)}, {"emoji", def.emoji}, {"pay", customerPayPerDish(def)}});
}

} // namespace qm
