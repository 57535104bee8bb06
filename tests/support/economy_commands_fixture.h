#pragma once

#include <cstddef>
#include <cstdint>
#include <future>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "commands/command_context.h"
#include "commands/command_router.h"
#include "config/progression.h"
#include "l10n/l10n.h"
#include "model/game_state.h"
#include "support/fixed_clock.h"

namespace qm::test {

// The moment every economy test calls "now".
inline constexpr std::int64_t economyNow = 1'700'000'000'000;
// No quest is drawn before this, so sales and reports need no chance.
inline constexpr std::int64_t economyQuestReadyAt = economyNow + 3'600'000;

// One log line as the player sees it.
struct Said {
    std::string text;
    std::string style;

    bool operator==(const Said&) const = default;
};

inline void PrintTo(const Said& said, std::ostream* out)
{
    *out << "{\"" << said.text << "\", " << said.style << "}";
}

// The experience that just reaches a farmer level.
inline std::int64_t xpForLevel(std::int64_t level)
{
    return farmerXpTable()[static_cast<std::size_t>(level)];
}

// A quiet farm at the market: 24 empty fresh loam plots under a clear sky,
// empty bags, no quest for an hour.
inline GameState economyState(std::int64_t credits = 0, std::int64_t level = 1)
{
    GameState state;
    state.credits = credits;
    PlotSlot plot;
    plot.soilId = "loam";
    plot.moodId = "fresh";
    state.slots.assign(24, plot);
    state.farmXp = xpForLevel(level);
    state.weather = WeatherState{"clear", economyNow, economyNow + 300'000, {}};
    state.lastPestCheck = economyNow;
    state.lastActiveAt = economyNow;
    state.questReadyAt = economyQuestReadyAt;
    return state;
}

// A command context on a fixed clock with its router, remembering every save it asked for.
class EconomyDesk {
public:
    explicit EconomyDesk(GameState state = economyState())
        : ctx{std::move(state), clock}
    {
        ctx.onSave = [this](const GameState&) {
            saveAt.push_back(ctx.log.lines().size());
            std::promise<bool> done;
            done.set_value(true);
            return done.get_future();
        };
    }
    EconomyDesk(const EconomyDesk&) = delete;
    EconomyDesk& operator=(const EconomyDesk&) = delete;

    [[nodiscard]] std::vector<Said> said() const
    {
        std::vector<Said> out;
        for (const LogLine& line : ctx.log.lines()) out.push_back({line.text, line.style});
        return out;
    }
    [[nodiscard]] std::size_t saves() const { return saveAt.size(); }

    testing::FixedClock clock{economyNow};
    CommandContext ctx;
    CommandRouter router{ctx};
    // The number of log lines already written when each save was asked for.
    std::vector<std::size_t> saveAt{};
};

// Economy tests read English texts.
class EconomyCommandsFixture : public ::testing::Test {
protected:
    void SetUp() override { L10n::setLang(AppLang::en); }
    void TearDown() override { L10n::setLang(AppLang::en); }
};

} // namespace qm::test
