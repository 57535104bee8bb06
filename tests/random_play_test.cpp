#include "panels/panel_action.h"
#include "state/game_controller.h"
#include "state/game_state_json.h"
#include "state/game_state_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/controller_fixture.h"
#include "support/play_steps.h"
#include "support/store_fixture.h"

namespace qm {
namespace {

using test::GameControllerTest;
using test::readText;
using test::SeededRandom;

// Thousands of random typed lines and panel clicks, with the clock jumping
// from a second to hours between them: the game stays whole after every step
// (the sanitizer build also stops on any memory fault or overflow), and the
// save it leaves reads back to exactly the document that was written.
TEST_F(GameControllerTest, RandomPlay_TypedLinesAndClicks_KeepTheGameWhole)
{
    constexpr std::array<std::int64_t, 6> kJumpsMs{0, 1000, 30'000, 300'000, 7'200'000, 18'000'000};
    for (const std::uint64_t seed : {1U, 2U, 3U}) {
        GameController& controller = bootNewGame();
        if (seed != 1) {
            // A farm well into the game: money, levels and stock to act with.
            controller.state().credits = 200'000;
            controller.state().farmXp = seed == 2 ? 5'000 : 500'000;
            controller.state().inventory.stock = Bag{{"grass", 40}, {"carrot", 30}, {"clover", 30}, {"onion", 20}};
        }
        std::mt19937_64 dice{seed};
        const auto pick = [&dice](std::size_t n) { return static_cast<std::size_t>(dice() % n); };
        for (int step = 0; step < 700; ++step) {
            SeededRandom random{seed * 1000 + static_cast<std::uint64_t>(step)};
            const std::string what = test::playRandomStep(controller, dice, random);
            m_clock.advance(kJumpsMs[pick(kJumpsMs.size())]);
            controller.tick();
            (void)controller.statusChipSpans();
            const std::string where = "seed " + std::to_string(seed) + ", step " + std::to_string(step) + ": " + what;
            EXPECT_EQ(test::wholeGameProblem(controller.state()), std::nullopt) << where;
            if (HasFatalFailure() || HasNonfatalFailure()) return;
        }
        m_controller.reset();  // the last saves reach the disk

        const auto written = nlohmann::ordered_json::parse(readText(saveFile()))["game-state"];
        SeededRandom random;
        const std::optional<GameState> read = parseState(written, m_clock.nowMs(), random);
        ASSERT_TRUE(read.has_value()) << "seed " << seed;
        EXPECT_EQ(serializeGameState(*read), written) << "seed " << seed;
        std::filesystem::remove(saveFile());
    }
}

} // namespace
} // namespace qm
