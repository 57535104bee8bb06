#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "config/progression.h"
#include "l10n/l10n.h"
#include "model/game_state.h"

namespace qm::test {

// Every kitchen test starts at this moment.
inline constexpr std::int64_t kKitchenNow = 1'700'000'000'000;

// Gives the farmer exactly the experience that opens `level`.
inline void setKitchenLevel(GameState& state, std::int64_t level)
{
    state.farmXp = farmerXpTable()[static_cast<std::size_t>(level)];
}

// A farm whose kitchen has just ticked: idle burners for `level`, an empty
// counter, the next customer far off.
inline GameState kitchenFarm(std::int64_t level = 1, std::int64_t now = kKitchenNow)
{
    GameState state;
    setKitchenLevel(state, level);
    state.lastActiveAt = now;
    state.kitchen.counter.nextAt = now + 3'600'000;
    return state;
}

inline BurnerJob burnerJob(const std::string& recipeId, std::int64_t startedAt, std::int64_t readyAt,
                           std::optional<bool> succeeded = std::nullopt, bool notified = false)
{
    return BurnerJob{recipeId, startedAt, readyAt, notified, succeeded};
}

inline Customer waitingCustomer(const std::string& recipeId, std::int64_t qty, std::int64_t pay,
                                std::int64_t arrivedAt, std::int64_t leavesAt, const std::string& name = "Rye",
                                const std::string& face = "🧔")
{
    return Customer{"c-" + std::to_string(arrivedAt) + "-1", face, name, recipeId, qty, pay, arrivedAt, leavesAt};
}

// Kitchen tests read English texts.
class KitchenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_before = L10n::lang();
        L10n::setLang(AppLang::en);
    }
    void TearDown() override { L10n::setLang(m_before); }

private:
    AppLang m_before{AppLang::en};
};

} // namespace qm::test
