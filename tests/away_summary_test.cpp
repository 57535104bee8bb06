/*
 * Checks the line that greets a returning player: how long the farm was left and what waits there.
 * The first tests build a farm by hand and call awaySummaryLine directly, with scripted draws for
 * a dish whose outcome is still open. The boot tests write a save file with an old lastActiveAt,
 * start the controller and look for the line in its log. The language is shared static state, so
 * the tests set it before they compare text.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/away_summary.h"
#include "game/slot_args.h"
#include "l10n/l10n.h"
#include "state/game_state_json.h"
#include "support/controller_fixture.h"
#include "support/garden_fixture.h"
#include "support/scripted_random.h"

namespace qm {
namespace {

using test::gardenNow;
using test::ScriptedRandom;

// In milliseconds, like the times it is added to.
constexpr std::int64_t kHour = 60 * 60 * 1000;

// Started 45 seconds before readyAt; an absent succeeded means the outcome has not been drawn yet.
BurnerJob dish(std::int64_t readyAt, std::optional<bool> succeeded)
{
    return BurnerJob{"fodder", readyAt - 45000, readyAt, false, succeeded};
}

Customer customer(std::string name, std::int64_t leavesAt)
{
    // Braced initialisers are evaluated left to right, so the id is built from name before name is
    // moved from.
    return Customer{"c-" + name, "🧔", std::move(name), "fodder", 1, 10, gardenNow - 4 * kHour, leavesAt};
}

// Left three hours ago: two ripe plots, one with pests, one still growing; a
// dish done, one burned, one whose fate is still open; two customers still
// waiting and one whose patience ran out.
GameState farmLeftAlone(std::int64_t awayMs)
{
    GameState state = test::gardenState();
    // Only this time follows awayMs. Plots, dishes and customers are placed around gardenNow, so a
    // short absence finds the same things waiting as a long one.
    state.lastActiveAt = gardenNow - awayMs;
    state.slots[0] = test::plantPlot("grass");
    state.slots[1] = test::plantPlot("carrot");
    state.slots[2] = test::pestPlot("carrot");
    state.slots[3] = test::plantPlot("carrot", gardenNow);
    state.kitchen.burners = {dish(gardenNow - kHour, true), dish(gardenNow - kHour, false),
                             dish(gardenNow - 60000, std::nullopt)};
    // The edge of patience: Pip leaves one millisecond after now and still counts, Oat leaves
    // exactly now and does not.
    state.kitchen.counter.customers = {customer("Rye", gardenNow + 60000), customer("Pip", gardenNow + 1),
                                       customer("Oat", gardenNow)};
    return state;
}

// Resets the language on both sides of a test, so the Polish one cannot colour its neighbours.
class AwaySummary : public ::testing::Test {
protected:
    void SetUp() override { L10n::setLang(AppLang::en); }
    void TearDown() override { L10n::setLang(AppLang::en); }
};

TEST_F(AwaySummary, ThreeHoursAway_SaysWhatWaits_AndSettlesTheOpenDishFirst)
{
    GameState state = farmLeftAlone(3 * kHour);
    ScriptedRandom random{{}, {0}}; // the open dish comes out well

    // Two ripe plots are counted apart from the infested one. Two dishes are ready, the finished
    // one and the one just drawn as good, and one is burned.
    EXPECT_EQ(awaySummaryLine(state, gardenNow, random),
              "⏳ back after 3h0m · ready to harvest: 2 · plots with pests: 1 · dishes ready: 2 · "
              "dishes burned: 1 · customers waiting: 2");
    EXPECT_EQ(state.kitchen.burners[2]->succeeded, true);
    EXPECT_FALSE(state.kitchen.burners[2]->notified) << "the tick still tells of it";
    // The single scripted draw was used up by the open dish.
    EXPECT_TRUE(random.drained());
}

TEST_F(AwaySummary, InPolish_TheSameCountsInPolishWords)
{
    // The same farm with the other outcome: the open dish moves from ready to burned, so the
    // counts turn from 2 and 1 into 1 and 2.
    GameState state = farmLeftAlone(3 * kHour);
    ScriptedRandom random{{}, {99}}; // the open dish burns
    L10n::setLang(AppLang::pl);

    EXPECT_EQ(awaySummaryLine(state, gardenNow, random),
              "⏳ powrót po 3h0m · do zbioru: 2 · poletka ze szkodnikami: 1 · gotowe dania: 1 · "
              "spalone dania: 2 · czekający klienci: 2");
}

TEST_F(AwaySummary, ShortAbsenceOrNothingWaiting)
{
    struct Case {
        const char* name;
        std::int64_t awayMs;
        bool busy;
        std::optional<std::string> line;
    };
    // Below five minutes nothing is said however much is waiting, while a long absence from an
    // idle farm still gets a line. A negative absence counts as short.
    const Case cases[] = {
        {"four minutes", 4 * 60 * 1000, true, std::nullopt},
        {"a moment short of five minutes", 5 * 60 * 1000 - 1, true, std::nullopt},
        {"an empty farm after a night", 9 * kHour, false, "⏳ back after 9h0m · all quiet"},
        {"last active in the future (a clock set back)", -kHour, true, std::nullopt},
    };
    for (const Case& c : cases) {
        GameState state = c.busy ? farmLeftAlone(c.awayMs) : test::gardenState();
        // Needed for the quiet farm, which farmLeftAlone did not build.
        state.lastActiveAt = gardenNow - c.awayMs;
        // The busy farms hold an undecided dish, so comparing with this copy shows that staying
        // silent does not settle it.
        const GameState before = state;
        ScriptedRandom random;
        EXPECT_EQ(awaySummaryLine(state, gardenNow, random), c.line) << c.name;
        EXPECT_EQ(state, before) << c.name << ": a farm with nothing to tell is left as it is";
    }
}

TEST_F(AwaySummary, AbsenceOverADay_ReadsInDaysAndHours_InBothLanguages)
{
    constexpr std::int64_t second = 1000;
    constexpr std::int64_t day = 24 * kHour;
    struct Case {
        std::int64_t ms;
        const char* told;
    };
    // From a day up, minutes are dropped rather than rounded: 24h59m59s reads 1d0h. Seconds round
    // up first, so 86,399,999 ms becomes 86,400 s and reads 1d0h, not 23h59m.
    const Case cases[] = {
        {59 * second, "59s"},
        {kHour, "1h0m"},
        {day - 60 * second, "23h59m"},
        // Rounded up to the second like every time: this moment short of a day is one.
        {day - 1, "1d0h"},
        {day, "1d0h"},
        {day + kHour - second, "1d0h"},
        {25 * kHour, "1d1h"},
        {400 * day, "400d0h"},
        {400 * day + 23 * kHour + 59 * 60 * second, "400d23h"},
    };
    for (const AppLang lang : {AppLang::en, AppLang::pl}) {
        L10n::setLang(lang);
        for (const Case& c : cases) {
            EXPECT_EQ(formatLongDur(static_cast<double>(c.ms)), c.told) << c.ms << " ms in " << app_lang::code(lang);
        }
    }
}

// --- at boot ----------------------------------------------------------------------------

class AwayAtBoot : public test::GameControllerTest {
protected:
    // Replaces the whole save file, meta included, so writeLocale has to come after it. The grass
    // was planted ten hours before the store's now, which makes it the one ripe plot whatever
    // awayMs is.
    void writeSaveLastActive(std::int64_t awayMs)
    {
        GameState state = test::seededNewGame(3, test::kStoreNow - awayMs);
        state.slots[0] = test::plantPlot("grass", test::kStoreNow - 10 * kHour);
        state.lastActiveAt = test::kStoreNow - awayMs;
        std::filesystem::create_directories(supportDir());
        test::writeText(saveFile(), nlohmann::ordered_json{{"game-state", serializeGameState(state)}}.dump());
    }

    // The language the player chose last time, as the save's meta keeps it.
    void writeLocale(const std::string& locale)
    {
        // Reads the existing save back and adds to it, so the game written before stays in place.
        auto root = nlohmann::ordered_json::parse(test::readText(saveFile()));
        root["meta"] = {{"locale", locale}};
        test::writeText(saveFile(), root.dump());
    }

    [[nodiscard]] std::vector<std::string> bootTexts()
    {
        std::vector<std::string> texts;
        for (const LogLine& line : logLines()) texts.push_back(line.text);
        return texts;
    }
};

TEST_F(AwayAtBoot, BackAfterThreeHours_TheLineFollowsTheBootReport)
{
    writeSaveLastActive(3 * kHour);
    bootNewGame();

    const std::vector<std::string> texts = bootTexts();
    const auto saveLine = std::find(texts.begin(), texts.end(), L10n::m()("boot_save_file"));
    ASSERT_NE(saveLine, texts.end());
    // Guards the read of saveLine[1] below, which would otherwise run past the end.
    ASSERT_NE(saveLine + 1, texts.end());
    EXPECT_EQ(saveLine[1], "⏳ back after 3h0m · ready to harvest: 1");
}

TEST_F(AwayAtBoot, BackAfterFourHundredDays_TheLineSaysDaysAndHours_InBothLanguages)
{
    struct Case {
        const char* locale;
        const char* line;
    };
    for (const Case& c : {Case{"en", "⏳ back after 400d3h · ready to harvest: 1"},
                          Case{"pl", "⏳ powrót po 400d3h · do zbioru: 1"}}) {
        // The extra 59 minutes must vanish: 400d3h59m is told as 400d3h.
        writeSaveLastActive(400 * 24 * kHour + 3 * kHour + 59 * 60 * 1000);
        writeLocale(c.locale);
        bootNewGame();

        const std::vector<std::string> texts = bootTexts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.line), texts.end()) << c.locale << ": " << texts.back();
        // Ends this round's controller before the next round writes its save over the file.
        m_controller.reset();
    }
}

TEST_F(AwayAtBoot, NewGameOrShortAbsence_NoLine)
{
    // The first round has no save and starts a new game; the second writes one left 240000 ms, or
    // four minutes, ago, which is under the limit.
    for (const std::optional<std::int64_t> away : {std::optional<std::int64_t>{}, std::optional<std::int64_t>{240000}}) {
        if (away) writeSaveLastActive(*away);
        bootNewGame();
        for (const std::string& text : bootTexts()) EXPECT_EQ(text.find("⏳"), std::string::npos) << text;
        m_controller.reset();
    }
}

} // namespace
} // namespace qm
