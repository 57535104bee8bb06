#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/defs.h"

namespace qm {

// Every dish, in the order the kitchen lists them.
[[nodiscard]] const OrderedTable<RecipeDef>& recipes();
[[nodiscard]] const std::vector<std::string>& recipeIds();

// What a customer offers per dish: the base price × 1.95, rounded up.
[[nodiscard]] std::int64_t customerPayPerDish(const RecipeDef& recipe);

// How many customers may wait at the counter at this farmer level.
[[nodiscard]] std::int64_t maxCustomers(std::int64_t level);

} // namespace qm
