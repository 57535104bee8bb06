#pragma once

#include <cstdint>
#include <future>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/command_router.h"
#include "l10n/l10n.h"
#include "model/game_state.h"
#include "support/fixed_clock.h"
#include "support/world_fixture.h"

namespace qm::test {

inline std::future<bool> readyFuture()
{
    std::promise<bool> done;
    done.set_value(true);
    return done.get_future();
}

// A router over a quiet farm whose hooks write down, in order, what they were
// asked to do. A fresh one per table row keeps the rows independent.
struct SystemHarness {
    SystemHarness()
    {
        state().credits = 999;
        state().quest = QuestState{"harvest", std::string{"carrot"}, 4, 30, 10, "Harvest Carrot 4×", 1, "q1"};
        ctx.onWipe = [this] {
            // The credits tell whether the old game was still live at the wipe.
            hookCalls.push_back("wipe credits=" + std::to_string(ctx.state.credits));
            return readyFuture();
        };
        ctx.onSave = [this](const GameState& saved) {
            hookCalls.push_back("save");
            savedStates.push_back(saved);
            return readyFuture();
        };
        ctx.onRefresh = [this] { hookCalls.push_back("refresh"); };
        ctx.onLang = [this] { hookCalls.push_back("lang " + std::string{app_lang::code(L10n::lang())}); };
        ctx.onScale = [this](std::int64_t percent) { hookCalls.push_back("scale " + std::to_string(percent)); };
        ctx.onMute = [this] { hookCalls.push_back(std::string{"mute "} + (ctx.worldMuted ? "on" : "off")); };
    }
    SystemHarness(const SystemHarness&) = delete;
    SystemHarness& operator=(const SystemHarness&) = delete;

    [[nodiscard]] GameState& state() { return ctx.state; }

    [[nodiscard]] std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const LogLine& line : ctx.log.lines()) out.push_back(line.text);
        return out;
    }
    [[nodiscard]] std::vector<std::string> styles() const
    {
        std::vector<std::string> out;
        for (const LogLine& line : ctx.log.lines()) out.push_back(line.style);
        return out;
    }

    // What a confirmed reset leaves behind: a new field and a single line.
    [[nodiscard]] bool wasReset() const
    {
        return ctx.state.credits == 28 && texts() == std::vector<std::string>{"save wiped — new field"};
    }

    testing::FixedClock clock{kWorldNow};
    CommandContext ctx{quietFarm(), clock};
    CommandRouter router{ctx};
    std::vector<std::string> hookCalls{};
    std::vector<GameState> savedStates{};
};

// English in, English out, whatever a test switched to.
class SystemCommandsFixture : public ::testing::Test {
protected:
    void SetUp() override { L10n::setLang(AppLang::en); }
    void TearDown() override { L10n::setLang(AppLang::en); }

    SystemHarness h{};
};

} // namespace qm::test
