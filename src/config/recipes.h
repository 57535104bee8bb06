#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/defs.h"
#include "platform/random.h"

namespace qm {

// Every dish, in the order the kitchen lists them.
[[nodiscard]] const OrderedTable<RecipeDef>& recipes();
[[nodiscard]] const std::vector<std::string>& recipeIds();

// What a customer offers per dish: the base price × 1.95, rounded up.
[[nodiscard]] std::int64_t customerPayPerDish(const RecipeDef& recipe);

// How many customers may wait at the counter at this farmer level.
[[nodiscard]] std::int64_t maxCustomers(std::int64_t level);

// How long a new customer waits, in ms: 30 minutes to 4 hours, a little longer
// for a bigger order but never past 4 hours. Takes one whole-number draw.
[[nodiscard]] std::int64_t rollCustomerPatienceMs(Random& random, std::int64_t qty);

} // namespace qm
