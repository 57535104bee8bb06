/*
 * Calls the command functions directly with arguments already split, so no echo enters the log and
 * words arrive in the letter case given; the mute table alone goes through the router's `run`.
 * Each command is judged by its log lines and styles, by the CommandContext fields it changes, and
 * by `hookCalls`, whose order shows when the wipe, save and redraw happened. The language belongs
 * to the whole process, not to a harness, so tests that switch it rely on the fixture to restore
 * English.
 */
#include "commands/system_commands.h"

#include "config/build_settings.h"
#include "support/system_commands_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qm {
namespace {

using test::SystemHarness;

// Google Test builds a new fixture object for each test, so `h` starts every time with 999
// credits, the quest "q1" and no hook calls.
class SystemCommandsTest : public test::SystemCommandsFixture {};

// Goes by the plot's type alone, whatever its `obstacleId` says.
std::int64_t obstacleCount(const GameState& state)
{
    return std::count_if(state.slots.begin(), state.slots.end(),
                         [](const PlotSlot& plot) { return plot.type == SlotType::obstacle; });
}

// `armedBefore` takes the place of an earlier reset line, and `name` labels the row when a check
// fails.
struct ResetCase {
    const char* name;
    std::vector<std::string> args;
    bool armedBefore;
    bool resets;
};

// A reset goes ahead when the first argument is exactly "yes", "--yes" or "-y", or when the flag
// is already armed. So "now yes" only arms, as its first word does not confirm, while an armed
// "maybe" resets because the arguments no longer matter.
TEST_F(SystemCommandsTest, Reset_ConfirmationWordOrArmedFlag_DecidesBetweenArmingAndResetting)
{
    const std::vector<ResetCase> cases{
        {"bare", {}, false, false},
        {"yes", {"yes"}, false, true},
        {"--yes", {"--yes"}, false, true},
        {"-y", {"-y"}, false, true},
        {"YES is case-sensitive", {"YES"}, false, false},
        {"y is no reset word", {"y"}, false, false},
        {"--YES", {"--YES"}, false, false},
        {"yes only counts first", {"now", "yes"}, false, false},
        {"armed bare", {}, true, true},
        {"armed with junk", {"maybe"}, true, true},
    };
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(c.name);
        SystemHarness run;
        run.router.setResetArmed(c.armedBefore);
        cmdReset(run.router, c.args);
        EXPECT_EQ(run.wasReset(), c.resets);
        // The flag must fall with the reset, or the next bare reset would wipe the new game
        // without asking.
        if (c.resets) {
            EXPECT_FALSE(run.router.resetArmed());
        } else {
            // Every call that does not reset arms the flag, even one with an unknown word, and
            // leaves the game and the hooks alone.
            EXPECT_TRUE(run.router.resetArmed());
            EXPECT_EQ(run.texts(), std::vector<std::string>{"WIPE all progress? type reset yes"});
            EXPECT_EQ(run.styles(), std::vector<std::string>{"warning"});
            EXPECT_EQ(run.state().credits, 999);
            EXPECT_TRUE(run.hookCalls.empty());
        }
    }
}

// The wipe hook writes down the credits it finds: 999 means the old game was still in place,
// whereas a wipe after the new game was set up would record 28.
TEST_F(SystemCommandsTest, Reset_Confirmed_WipesThenSavesTheNewFieldThenRedraws)
{
    h.clock.set(test::kWorldNow + 5000);
    cmdReset(h.router, std::vector<std::string>{"yes"});

    // The wipe still saw the old game; the one save carries the new one.
    EXPECT_EQ(h.hookCalls, (std::vector<std::string>{"wipe credits=999", "save", "refresh"}));
    // Stops the test here when nothing was saved, since `front()` on an empty vector is undefined.
    ASSERT_EQ(h.savedStates.size(), 1U);
    // The comparison covers the whole state, so a change made to the new game after its save would
    // show up here.
    EXPECT_EQ(h.savedStates.front(), h.state());
}

TEST_F(SystemCommandsTest, Reset_Confirmed_StartsANewGameAtNow)
{
    // Five seconds past the old farm's start, so that a time carried over from the old game
    // differs from one taken from the clock.
    h.clock.set(test::kWorldNow + 5000);
    cmdReset(h.router, std::vector<std::string>{"yes"});

    const GameState& fresh = h.state();
    EXPECT_EQ(fresh.credits, 28);
    EXPECT_EQ(fresh.slots.size(), 24U);
    // Nine of the 24 plots are blocked, which leaves 15 without an obstacle. Where they lie is not
    // checked.
    EXPECT_EQ(obstacleCount(fresh), 9);
    EXPECT_EQ(fresh.lastActiveAt, test::kWorldNow + 5000);
    // The first weather lasts 300000 ms, five minutes from the moment of the reset.
    EXPECT_EQ(fresh.weather.nextAt, test::kWorldNow + 5000 + 300000);
    EXPECT_EQ(fresh.inventory.stock, (Bag{{"grass", 6}, {"clover", 2}, {"carrot", 1}}));
    ASSERT_TRUE(fresh.quest.has_value());
    // "q1" is the harness's quest, so another id shows that the old quest was replaced rather than
    // kept.
    EXPECT_NE(fresh.quest->id, "q1");
}

// Splits the context in two: the selected seed, the open question, the view and the log belong to
// the old game and go, while the shop, tools and kitchen modes and the zoom stay as the player set
// them.
TEST_F(SystemCommandsTest, Reset_Confirmed_ClearsSelectionQuestionViewAndLog_KeepsSettings)
{
    h.ctx.selectedSeed = "carrot";
    h.ctx.view = "kitchen";
    h.ctx.shopMode = "sell";
    h.ctx.toolsMode = "upgrades";
    h.ctx.kitchenMode = "counter";
    h.ctx.uiScale = 150;
    // This line and the question below give the reset something to clear; without them the checks
    // would pass on a reset that clears neither.
    h.router.log("older line", "dim");
    h.router.askConfirm("clear @3?", [] {}, 2, false);

    cmdReset(h.router, std::vector<std::string>{"-y"});

    EXPECT_FALSE(h.ctx.selectedSeed.has_value());
    EXPECT_FALSE(h.router.pendingConfirm().has_value());
    EXPECT_EQ(h.ctx.view, "garden");
    EXPECT_EQ(h.texts(), std::vector<std::string>{"save wiped — new field"});
    EXPECT_EQ(h.styles(), std::vector<std::string>{"success"});
    EXPECT_EQ(h.ctx.shopMode, "sell");
    EXPECT_EQ(h.ctx.toolsMode, "upgrades");
    EXPECT_EQ(h.ctx.kitchenMode, "counter");
    EXPECT_EQ(h.ctx.uiScale, 150);
}

// The hooks are optional, so a reset has to skip an unset one and still finish. `wasReset()`
// checks both the 28 credits and the single closing line.
TEST_F(SystemCommandsTest, Reset_WithoutHooks_StillStartsOver)
{
    h.ctx.onWipe = nullptr;
    h.ctx.onSave = nullptr;
    h.ctx.onRefresh = nullptr;
    cmdReset(h.router, std::vector<std::string>{"--yes"});
    EXPECT_TRUE(h.wasReset());
}

TEST_F(SystemCommandsTest, Reset_InPolish_ArmsAndWipesInPolish)
{
    L10n::setLang(AppLang::pl);
    cmdReset(h.router, {});
    EXPECT_EQ(h.texts(), std::vector<std::string>{"WYMAZAĆ cały postęp? wpisz reset yes"});
    // The first call armed the flag, so the same bare call now resets, and the question it logged
    // is gone with the old log.
    cmdReset(h.router, {});
    EXPECT_EQ(h.texts(), std::vector<std::string>{"zapis wymazany — nowe pole"});
    // `wasReset()` compares with the English line and cannot be used in Polish, so the credits are
    // checked directly.
    EXPECT_EQ(h.state().credits, 28);
}

// Asking for the language takes the same path as setting it: the style is "success" and both the
// language hook and the redraw run. The zoom and mute status answers differ, with style "system"
// and no hook.
TEST_F(SystemCommandsTest, Lang_StatusWords_ReportTheLanguageAndPersistIt)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, std::vector<std::string>{"?"}, std::vector<std::string>{"status"}}) {
        // `front()` on an empty vector is undefined, so the row without arguments gets a label of
        // its own.
        SCOPED_TRACE(args.empty() ? "alone" : args.front());
        SystemHarness run;
        cmdLang(run.router, args);
        EXPECT_EQ(L10n::lang(), AppLang::en);
        EXPECT_EQ(run.texts(), std::vector<std::string>{"language: English (en) · options: en pl"});
        EXPECT_EQ(run.styles(), std::vector<std::string>{"success"});
        EXPECT_EQ(run.hookCalls, (std::vector<std::string>{"lang en", "refresh"}));
    }
}

// Status words must match exactly here, so "STATUS" is taken for an unknown language, and "eng" is
// not accepted as a short form of "english". The answer repeats the word as given.
TEST_F(SystemCommandsTest, Lang_UnknownWord_AnswersErrorAndTouchesNothing)
{
    for (const std::string word : {"eng", "STATUS", "de"}) {
        SCOPED_TRACE(word);
        SystemHarness run;
        cmdLang(run.router, std::vector<std::string>{word});
        EXPECT_EQ(L10n::lang(), AppLang::en);
        EXPECT_EQ(run.texts(), std::vector<std::string>{"unknown language \"" + word + "\" — try: lang en|pl"});
        EXPECT_EQ(run.styles(), std::vector<std::string>{"error"});
        EXPECT_TRUE(run.hookCalls.empty());
        EXPECT_EQ(run.state().quest->label, "Harvest Carrot 4×");
    }
}

TEST_F(SystemCommandsTest, Lang_CapitalPL_SwitchesAndRelabelsTheQuestInPolish)
{
    cmdLang(h.router, std::vector<std::string>{"PL"});

    EXPECT_EQ(L10n::lang(), AppLang::pl);
    EXPECT_EQ(h.texts(), std::vector<std::string>{"język → polski (pl)"});
    EXPECT_EQ(h.styles(), std::vector<std::string>{"success"});
    // The quest stores its label as text, so a switch has to write it anew; the carrot and the
    // count of 4 stay the same.
    EXPECT_EQ(h.state().quest->label, "Zbierz Marchew 4×");
    // The language is saved after the switch, then the screen redrawn; no game save.
    EXPECT_EQ(h.hookCalls, (std::vector<std::string>{"lang pl", "refresh"}));
}

TEST_F(SystemCommandsTest, Lang_BackToEnglishFromPolish_ConfirmsInEnglish)
{
    // Only the language is switched here. The harness had already given the quest its English
    // label, so the label is English before and after the command.
    L10n::setLang(AppLang::pl);
    cmdLang(h.router, std::vector<std::string>{"english"});
    EXPECT_EQ(L10n::lang(), AppLang::en);
    EXPECT_EQ(h.texts(), std::vector<std::string>{"language → English (en)"});
    EXPECT_EQ(h.state().quest->label, "Harvest Carrot 4×");
}

// Relabelling has to step over a missing quest, neither failing nor creating one.
TEST_F(SystemCommandsTest, Lang_WithoutQuest_SwitchesAnyway)
{
    h.state().quest.reset();
    cmdLang(h.router, std::vector<std::string>{"pl"});
    EXPECT_EQ(L10n::lang(), AppLang::pl);
    EXPECT_FALSE(h.state().quest.has_value());
}

// `style` also tells the outcome: "success" marks the rows that set a scale, and those alone
// expect a hook call.
struct ZoomCase {
    std::vector<std::string> args;
    std::string text;
    std::string style;
    std::int64_t scaleAfter;
};

TEST_F(SystemCommandsTest, Zoom_Arguments_ReportSetOrRefuse)
{
    const std::string status = "zoom 100% · options: 100 125 150 175";
    const std::string usage = "usage: zoom 100|125|150|175";
    // Percent signs are dropped wherever they stand, so "1%2%5" reads as 125 and "%" leaves
    // nothing to read. The rest must be one of the four scales in full: "1250" and "150px" are
    // refused although they begin with a valid one. The longest number exceeds a 64-bit integer
    // and must end in the usage line, not in an overflow. Words after the first are ignored.
    const std::vector<ZoomCase> cases{
        {{}, status, "system", 100},
        {{"?"}, status, "system", 100},
        {{"status"}, status, "system", 100},
        {{"125%"}, "zoom → 125%", "success", 125},
        {{"1%2%5"}, "zoom → 125%", "success", 125},
        {{"175", "now"}, "zoom → 175%", "success", 175},
        {{"100"}, "zoom → 100%", "success", 100},
        {{"110"}, usage, "error", 100},
        {{"1250"}, usage, "error", 100},
        {{"%"}, usage, "error", 100},
        {{"big"}, usage, "error", 100},
        {{"150px"}, usage, "error", 100},
        {{"STATUS"}, usage, "error", 100},
        {{"99999999999999999999999"}, usage, "error", 100},
    };
    for (const ZoomCase& c : cases) {
        SCOPED_TRACE(c.args.empty() ? "alone" : c.args.front());
        SystemHarness run;
        cmdZoom(run.router, c.args);
        EXPECT_EQ(run.texts(), std::vector<std::string>{c.text});
        EXPECT_EQ(run.styles(), std::vector<std::string>{c.style});
        EXPECT_EQ(run.ctx.uiScale, c.scaleAfter);
        // Only a real set reaches the window; zoom never saves the game.
        const bool sets = c.style == "success";
        // Setting 100 while the scale is already 100 still calls the hook, so a set is reported
        // even when nothing changes.
        EXPECT_EQ(run.hookCalls,
                  sets ? std::vector<std::string>{"scale " + std::to_string(c.scaleAfter)} : std::vector<std::string>{});
    }
}

// On a screen too small for the zoom asked for, the largest that fits is taken
// and the one line says so in place of the usual answer.
TEST_F(SystemCommandsTest, Zoom_TooLargeForTheScreen_TakesTheLargestThatFits_SaysSoOnce)
{
    struct Case {
        ScreenRoom room;
        std::string asked;
        AppLang lang;
        std::string text;
        std::string style;
        std::int64_t scaleAfter;
    };
    // With 1366 by 740 to spare, asking for 175 or 150 ends at 125 with a warning, but asking for
    // 125 itself is a plain success: the warning depends on whether the request was lowered, not
    // on the scale reached. At 683 by 384 a request for 100 succeeds for the same reason, as there
    // is no smaller scale to fall back to.
    const std::vector<Case> cases{
        {{1366, 740}, "175", AppLang::en, "zoom 175 does not fit this screen — 125", "warning", 125},
        {{1366, 740}, "150", AppLang::en, "zoom 150 does not fit this screen — 125", "warning", 125},
        {{1366, 740}, "125", AppLang::en, "zoom → 125%", "success", 125},
        {{1280, 720}, "175", AppLang::pl, "skala 175 nie mieści się na tym ekranie — 125", "warning", 125},
        {{960, 540}, "125", AppLang::en, "zoom 125 does not fit this screen — 100", "warning", 100},
        // Not even 100 fits: 100 it is, and the window keeps to the screen by itself.
        {{683, 384}, "150", AppLang::en, "zoom 150 does not fit this screen — 100", "warning", 100},
        {{683, 384}, "100", AppLang::en, "zoom → 100%", "success", 100},
        {{1920, 1080}, "175", AppLang::en, "zoom → 175%", "success", 175},
        // Too narrow rather than too low.
        {{800, 1200}, "175", AppLang::en, "zoom 175 does not fit this screen — 150", "warning", 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.room.width) + "x" + std::to_string(c.room.height) + " zoom " + c.asked);
        // Set on every row, or the Polish row would leave its language to the English one after
        // it.
        L10n::setLang(c.lang);
        SystemHarness run;
        run.ctx.screenRoom = c.room;
        const std::vector<std::string> args{c.asked};
        cmdZoom(run.router, args);
        EXPECT_EQ(run.texts(), std::vector<std::string>{c.text});
        EXPECT_EQ(run.styles(), std::vector<std::string>{c.style});
        EXPECT_EQ(run.ctx.uiScale, c.scaleAfter);
        // The hook receives the scale taken, not the one asked for: 175 lowered to 125 arrives as
        // "scale 125".
        EXPECT_EQ(run.hookCalls, std::vector<std::string>{"scale " + std::to_string(c.scaleAfter)});
    }
    L10n::setLang(AppLang::en);
}

// A scale other than the starting 100 shows that the answer reads the context and not a fixed
// text.
TEST_F(SystemCommandsTest, Zoom_Alone_ReportsTheCurrentScale)
{
    h.ctx.uiScale = 150;
    cmdZoom(h.router, {});
    EXPECT_EQ(h.texts(), std::vector<std::string>{"zoom 150% · options: 100 125 150 175"});
}

// `line` is the whole line with its command word, since these rows also test the aliases and
// letter case.
struct MuteCase {
    std::string line;
    AppLang lang;
    bool mutedBefore;
    std::string answer;
    std::string style;
    bool mutedAfter;
};

TEST_F(SystemCommandsTest, Mute_ThroughTheRouter_ReportsSetsAndKeepsOrRefuses)
{
    const std::string statusOff = "mute off · options: on off · the world's news spoken to a screen reader or not";
    const std::string setOn =
        "mute on → the world's news is no longer spoken, answers still are (screen reader in the window only)";
    const std::string setOff = "mute off → the world's news is spoken again (screen reader in the window only)";
    // The language of the answer follows the language set, not the word typed: "wycisz off"
    // answers in English and "mute off" in Polish. Capitals are accepted in the argument too, and
    // words after it are ignored. A refused word such as "loud" leaves the setting as it was.
    const std::vector<MuteCase> cases{
        {"mute", AppLang::en, false, statusOff, "system", false},
        {"mute ?", AppLang::en, false, statusOff, "system", false},
        {"MUTE Status", AppLang::en, false, statusOff, "system", false},
        {"mute", AppLang::en, true,
         "mute on · options: on off · the world's news spoken to a screen reader or not", "system", true},
        {"mute on", AppLang::en, false, setOn, "success", true},
        {"mute ON", AppLang::en, true, setOn, "success", true},
        {"wycisz off", AppLang::en, true, setOff, "success", false},
        {"mute off now", AppLang::en, true, setOff, "success", false},
        {"mute loud", AppLang::en, true, "usage: mute on|off", "error", true},
        {"mute 1", AppLang::en, false, "usage: mute on|off", "error", false},
        {"wycisz", AppLang::pl, false, "mute off · opcje: on off · wyciszanie zdarzeń świata gry w czytniku ekranu", "system",
         false},
        {"wycisz on", AppLang::pl, false,
         "mute on → czytnik ekranu w oknie czyta już tylko odpowiedzi, bez zdarzeń świata gry", "success",
         true},
        {"mute off", AppLang::pl, true, "mute off → czytnik ekranu w oknie znów czyta zdarzenia świata gry",
         "success", false},
        {"wycisz tak", AppLang::pl, true, "użycie: mute on|off", "error", true},
    };
    for (const MuteCase& c : cases) {
        SCOPED_TRACE(c.line);
        L10n::setLang(c.lang);
        SystemHarness run;
        run.ctx.worldMuted = c.mutedBefore;

        run.router.run(c.line, false);

        EXPECT_EQ(run.texts(), std::vector<std::string>{c.answer});
        EXPECT_EQ(run.styles(), std::vector<std::string>{c.style});
        EXPECT_EQ(run.ctx.worldMuted, c.mutedAfter);
        // Only a set is kept; the game itself is neither saved nor redrawn by it.
        const bool sets = c.style == "success";
        // The hook notes `worldMuted` as it finds it, so "mute on" here also proves that the flag
        // was changed before the hook ran. "mute ON" while already muted calls it again.
        EXPECT_EQ(run.hookCalls, sets ? std::vector<std::string>{std::string{"mute "} + (c.mutedAfter ? "on" : "off")}
                                      : std::vector<std::string>{});
    }
}

TEST_F(SystemCommandsTest, Author_LogsTheBuiltInNameAsSystem)
{
    cmdAuthor(h.router, {});
    EXPECT_EQ(h.texts(), std::vector<std::string>{"author: " + std::string{kAuthorName}});
    EXPECT_EQ(h.styles(), std::vector<std::string>{"system"});
    // Naming the author changes nothing, so there is nothing to save or redraw.
    EXPECT_TRUE(h.hookCalls.empty());
}

} // namespace
} // namespace qm
