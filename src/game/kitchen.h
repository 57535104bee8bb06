#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/defs.h"
#include "game/kitchen_counter.h"
#include "model/bag.h"
#include "model/game_state.h"
#include "model/results.h"
#include "platform/random.h"

namespace qm {

// The kitchen: burners that turn crops into dishes, the pantry that holds the
// finished dishes, and the tick that announces dishes and runs the counter.
// Customers and serving live in kitchen_counter.h (included here).

// What claiming every ready burner did.
struct ClaimReadyResult {
    // Good dishes that went into the pantry.
    std::int64_t claimed{0};
    // Burners left empty: good dishes, burned ones tossed, broken jobs cleared.
    std::int64_t cleared{0};
    std::vector<GameLogLine> lines{};
};

// A tick whose previous kitchen tick lies further back than this was an
// absence: customers who left meanwhile cost no reputation.
inline constexpr std::int64_t kitchenOfflineGraceMs = 14400000;

// Burners for the farmer's level: 2, a third from level 13, a fourth from 24.
[[nodiscard]] std::int64_t burnerCount(GameState& state);

// Brings the burner list to burnerCount (dropping only trailing idle burners,
// never a busy one) and schedules the first customer when none is due.
KitchenState& ensureKitchen(GameState& state, std::int64_t now);

// The dish exists and the farmer's level opens it.
[[nodiscard]] bool recipeUnlocked(GameState& state, std::string_view recipeId);

// One "need_item" text per ingredient the stock is short of, in the dish's
// order; a single "recipe_unknown" text for a dish that does not exist.
[[nodiscard]] std::vector<std::string> missingNeeds(const GameState& state, std::string_view recipeId);

// Takes the crops and puts the dish on the first idle burner.
[[nodiscard]] ActionResult startCook(GameState& state, std::string_view recipeId, std::int64_t now);

// Settles a ready dish's fate once (one draw 0..99 against the cooking skill);
// nullopt while it is still cooking. A burned dish counts in stats.burned.
std::optional<bool> resolveBurnerOutcome(GameState& state, BurnerJob& job, std::int64_t now, Random& random);

// Settles every ready burner, so the panel never shows an undecided dish.
void resolveReadyBurners(GameState& state, std::int64_t now, Random& random);

// Share of the cooking time gone, 0..1.
[[nodiscard]] double burnerProgress(const BurnerJob& job, std::int64_t now);
[[nodiscard]] bool isBurnerReady(const BurnerJob& job, std::int64_t now);
[[nodiscard]] bool isBurnerSuccess(const BurnerJob& job, std::int64_t now);
[[nodiscard]] bool isBurnerBurned(const BurnerJob& job, std::int64_t now);

// Takes a ready dish off burner `index` (0-based): a good one goes to the
// pantry, a burned one is tossed (still a success). `random` settles a dish
// that no tick has decided yet.
[[nodiscard]] ActionResult claimBurner(GameState& state, std::int64_t index, std::int64_t now, Random& random);
// Claims every ready burner in order.
[[nodiscard]] ClaimReadyResult claimReady(GameState& state, std::int64_t now, Random& random);

// Finished dishes waiting for the counter.
[[nodiscard]] std::int64_t pantryCount(const GameState& state, std::string_view recipeId);
void addPantry(GameState& state, std::string_view recipeId);
// Fails and changes nothing when fewer than n are held (or n is negative).
bool takePantry(GameState& state, std::string_view recipeId, std::int64_t n);
// Dishes held (count ≥ 1) that the dish table knows, sorted by id.
[[nodiscard]] std::vector<std::string> ownedPantryIds(const GameState& state);

// One kitchen step: announces dishes that became ready or burned, lets
// impatient customers leave, lets the next one arrive. Remembers `now` as
// the last kitchen tick.
[[nodiscard]] std::vector<GameLogLine> tickKitchen(GameState& state, std::int64_t now, Random& random);

// "🥬2 🧅1": each ingredient's emoji ("?" for an unknown crop) and count.
[[nodiscard]] std::string formatNeeds(const Bag& needs);
// "🥬3/2 🧅0/1": each ingredient's emoji, the stock held and the need.
[[nodiscard]] std::string formatNeedsHave(const GameState& state, const Bag& needs);
// What the dish takes, what it makes and what customers pay for it.
[[nodiscard]] std::string recipeBlurb(const RecipeDef& def);

} // namespace qm
