#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "model/game_state.h"
#include "model/results.h"
#include "platform/random.h"

namespace qm {

// The serving counter: customers arrive, wait, get served or leave hungry,
// and the kitchen's reputation follows.

// Reputation lies within 0..kitchenRepMax, in play as in the save.
inline constexpr std::int64_t kitchenRepMax = 1073741824;
// Every customer who is served raises the reputation by this much.
inline constexpr std::int64_t kitchenRepPerServe = 10;
// Every customer who leaves hungry while the farmer is around costs this much.
inline constexpr std::int64_t kitchenRepPerLeave = 3;

// The faces customers come with, in the order a draw picks from.
[[nodiscard]] std::span<const std::string_view> customerFaces();

// A new customer at the counter, unless it is full for the farmer's level.
// Draws, in order: the dish, the double order (cheap dishes only), the face,
// the name, the patience and the visit id.
std::optional<Customer> spawnCustomer(GameState& state, std::int64_t now, Random& random);

// How long a new customer waits, in ms: 30 minutes to 4 hours, a little longer
// for a bigger order but never past 4 hours. Takes one whole-number draw.
[[nodiscard]] std::int64_t rollCustomerPatienceMs(Random& random, std::int64_t qty);

// Share of the customer's patience still left, 0..1.
[[nodiscard]] double customerPatienceFrac(const Customer& customer, std::int64_t now);

// Serves customer `index` (0-based) from the pantry: pay, tip and rush bonus,
// reputation and farmer experience.
[[nodiscard]] ActionResult serveCustomer(GameState& state, std::int64_t index, std::int64_t now);
// Serves the first customer whose whole order the pantry holds, preferring
// those who want `recipeId` when one is given.
[[nodiscard]] ActionResult serveNext(GameState& state, std::int64_t now,
                                     std::optional<std::string_view> recipeId = std::nullopt);

// Reputation for one served customer (kept within 0..2147483648); answers the gain.
std::int64_t grantKitchenRep(GameState& state);

// The counter's part of a kitchen tick: customers whose patience ran out
// leave (costing reputation only when `online`), then at most one arrives
// when one is due and the next arrival is scheduled.
[[nodiscard]] std::vector<GameLogLine> tickCounter(GameState& state, std::int64_t now, bool online, Random& random);

} // namespace qm
