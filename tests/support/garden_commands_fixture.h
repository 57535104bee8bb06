#pragma once

#include <cstdint>
#include <future>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "commands/command_context.h"
#include "commands/command_router.h"
#include "l10n/l10n.h"
#include "model/game_state.h"
#include "support/fixed_clock.h"
#include "support/garden_fixture.h"
#include "support/scripted_random.h"

namespace qm::test {

// A log line as the tests compare it.
struct Logged {
    std::string text;
    std::string style;

    bool operator==(const Logged&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Logged& line)
    {
        return os << '[' << line.style << "] " << line.text;
    }
};

// A field of 24 empty fresh loam plots at gardenNow, no quest (the cooldown runs
// for a long while, so no quest line appears unless a test sets a quest), and a
// context that counts saves. Table tests build one per row.
struct GardenDesk {
    GardenDesk()
    {
        ctx.state.questReadyAt = gardenNow + 1'000'000'000;
        ctx.onSave = [this](const GameState&) {
            ++saves;
            std::promise<bool> done;
            done.set_value(true);
            return done.get_future();
        };
    }
    GardenDesk(const GardenDesk&) = delete;
    GardenDesk& operator=(const GardenDesk&) = delete;

    [[nodiscard]] GameState& state() { return ctx.state; }
    [[nodiscard]] PlotSlot& plot(std::size_t number) { return ctx.state.slots.at(number - 1); }

    [[nodiscard]] std::vector<Logged> logged() const
    {
        std::vector<Logged> out;
        for (const LogLine& line : ctx.log.lines()) out.push_back({line.text, line.style});
        return out;
    }

    // The log without the "$ …" echoes.
    [[nodiscard]] std::vector<Logged> answers() const
    {
        std::vector<Logged> out;
        for (const LogLine& line : ctx.log.lines()) {
            if (line.style != "cmd") out.push_back({line.text, line.style});
        }
        return out;
    }

    void clearLog() { ctx.log.clear(); }

    // An active quest that a test can watch move.
    void giveQuest(std::string type, std::int64_t need, std::optional<std::string> plantId = std::nullopt,
                   std::string label = "the quest")
    {
        QuestState quest;
        quest.type = std::move(type);
        quest.plantId = std::move(plantId);
        quest.need = need;
        quest.reward = 10;
        quest.xpReward = 5;
        quest.label = std::move(label);
        quest.id = "quest-under-test";
        ctx.state.quest = quest;
    }

    qm::testing::FixedClock clock{gardenNow};
    // Every draw a garden command takes is scripted by its test.
    ScriptedRandom random;
    CommandContext ctx{gardenState(), clock, random};
    CommandRouter router{ctx};
    int saves{0};
};

// Garden command tests read English texts.
class GardenCommandsFixture : public ::testing::Test, public GardenDesk {
protected:
    void SetUp() override { L10n::setLang(AppLang::en); }
    void TearDown() override { L10n::setLang(AppLang::en); }
};

} // namespace qm::test
