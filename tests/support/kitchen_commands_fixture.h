#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "commands/command_context.h"
#include "commands/command_router.h"
#include "commands/kitchen_commands.h"
#include "commands/weather_quest_commands.h"
#include "l10n/l10n.h"
#include "l10n/text_case.h"
#include "model/game_state.h"
#include "support/fixed_clock.h"
#include "support/kitchen_fixture.h"

namespace qm::test {

// How a test line reaches the kitchen, weather and quest commands: straight
// into the family's functions, or typed through the router like a player.
enum class CommandRoute { direct, run };

inline void PrintTo(CommandRoute route, std::ostream* os)
{
    *os << (route == CommandRoute::direct ? "direct" : "run");
}

inline std::string routeName(const ::testing::TestParamInfo<CommandRoute>& info)
{
    return info.param == CommandRoute::direct ? "Direct" : "Run";
}

// A water quest that no kitchen command moves, so quest lines show up only
// where a test asks for them.
inline QuestState kitchenSideQuest()
{
    return QuestState{"water", std::nullopt, 6, 12, 15, "Water plants 6×", 2, "water-1"};
}

// A farm at `level` whose kitchen has just ticked (idle burners, empty
// counter, no customer due for an hour), clear weather turning in 4 minutes
// and a water quest under way.
inline GameState kitchenCommandsFarm(std::int64_t level = 1, std::int64_t now = kKitchenNow)
{
    GameState state = kitchenFarm(level, now);
    state.kitchen.burners = std::vector<std::optional<BurnerJob>>(2);
    state.weather = WeatherState{"clear", now - 60'000, now + 240'000, {}};
    state.quest = kitchenSideQuest();
    return state;
}

// Drives kitchen, weather and quest command lines against a farm built for
// the case, in English, counting saves.
class KitchenCommandsFixture : public ::testing::Test {
protected:
    using Line = std::pair<std::string, std::string>;

    KitchenCommandsFixture()
    {
        ctx.onSave = [this](const GameState& state) {
            ++saves;
            lastSaved = state;
            std::promise<bool> done;
            done.set_value(true);
            return done.get_future();
        };
    }

    void SetUp() override
    {
        m_langBefore = L10n::lang();
        L10n::setLang(AppLang::en);
    }
    void TearDown() override { L10n::setLang(m_langBefore); }

    [[nodiscard]] virtual CommandRoute route() const { return CommandRoute::run; }

    // One command line, without echo.
    void send(std::string_view line)
    {
        if (route() == CommandRoute::run) {
            router.run(line, false);
            return;
        }
        std::vector<std::string> words;
        std::string word;
        for (const char c : line) {
            if (c == ' ') {
                if (!word.empty()) words.push_back(std::move(word));
                word.clear();
            } else {
                word += c;
            }
        }
        if (!word.empty()) words.push_back(std::move(word));
        ASSERT_FALSE(words.empty());
        const CommandArgs args{words.data() + 1, words.size() - 1};
        const std::string verb = lowered(words.front());
        if (verb == "kitchen") {
            cmdKitchen(router, args);
        } else if (verb == "cook") {
            cmdCook(router, args);
        } else if (verb == "claim") {
            cmdClaim(router, args);
        } else if (verb == "serve") {
            cmdServe(router, args);
        } else if (verb == "weather") {
            cmdWeather(router, args);
        } else if (verb == "forecast") {
            cmdForecast(router, args);
        } else if (verb == "quest") {
            cmdQuest(router, args);
        } else {
            FAIL() << "no kitchen, weather or quest command \"" << verb << "\"";
        }
    }

    // Every logged line as (text, style), oldest first.
    [[nodiscard]] std::vector<Line> logged() const
    {
        std::vector<Line> out;
        for (const LogLine& line : ctx.log.lines()) out.emplace_back(line.text, line.style);
        return out;
    }

    [[nodiscard]] GameState& state() { return ctx.state; }

    // A fresh start for the next row of a table: this farm, an empty log,
    // the garden in view and no saves yet.
    void restart(GameState farm)
    {
        ctx.state = std::move(farm);
        ctx.log.clear();
        ctx.view = "garden";
        ctx.kitchenMode = "cook";
        ctx.toolsMode = "buy";
        saves = 0;
        lastSaved.reset();
    }

    qm::testing::FixedClock clock{kKitchenNow};
    CommandContext ctx{kitchenCommandsFarm(), clock};
    CommandRouter router{ctx};
    int saves{0};
    std::optional<GameState> lastSaved{};

private:
    AppLang m_langBefore{AppLang::en};
};

// The same cases straight into the functions and through the router.
class RoutedCommandsFixture : public KitchenCommandsFixture, public ::testing::WithParamInterface<CommandRoute> {
protected:
    [[nodiscard]] CommandRoute route() const override { return GetParam(); }
};

class KitchenCommandsTest : public RoutedCommandsFixture {};
class WeatherQuestCommandsTest : public RoutedCommandsFixture {};

} // namespace qm::test
