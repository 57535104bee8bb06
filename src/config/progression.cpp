#include "config/progression.h"

#include <algorithm>

#include "config/recipes.h"

namespace qm {

std::int64_t bestUnlockedDishXp(std::int64_t level)
{
    std::int64_t best = 0;
    for (const auto& [id, recipe] : recipes()) {
        if (recipe.unlockLevel <= level) {
            best = std::max(best, recipe.xp);
        }
    }
    return best;
}

} // namespace qm
