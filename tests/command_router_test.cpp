/*
 * Follows command lines from text to effect: a router picks out the verb, acts on a shared context
 * and writes its answer to the context's log, which the tests read back. A question put with
 * askConfirm stays pending until a later line confirms, cancels or drops it, and the reset flag
 * likewise carries over from one line to the next. Other tests use the log and the context without
 * a router, for revision counting, optional hooks and zoom limits.
 */
#include "commands/command_router.h"
#include "l10n/l10n.h"
#include "support/fixed_clock.h"

#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

namespace qm {
namespace {

// Each test gets a fresh fixture, so log, pending question and counters start empty. The language
// is the exception: it is set through a static call and outlives the test.
class CommandRouterTest : public ::testing::Test {
protected:
    CommandRouterTest()
    {
        ctx.onSave = [this](const GameState&) {
            ++saves;
            std::promise<bool> done;
            // The value is set before the future is handed out, so a caller that waits on it
            // returns at once. The result survives the promise, which is destroyed when the hook
            // returns.
            done.set_value(true);
            return done.get_future();
        };
    }
    // Runs after a failed assertion too. Without it the Polish test would leave its language
    // behind for tests that compare English text.
    void TearDown() override { L10n::setLang(AppLang::en); }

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
    // A dig question as the dig command asks it, counting confirmations.
    void askDig(std::int64_t slot)
    {
        // Slots count from 0 but are shown from 1: slot 2 is asked about as "@3". The action
        // records the slot only when the question is confirmed.
        router.askConfirm("clear @" + std::to_string(slot + 1) + "?", [this, slot] { confirmed.push_back(slot); },
                          slot, false);
    }

    testing::FixedClock clock{};
    // Declaration order matters here: the context is built from the clock and the router from the
    // context, so the three must stay in this sequence.
    CommandContext ctx{GameState{}, clock};
    CommandRouter router{ctx};
    int saves{0};
    std::vector<std::int64_t> confirmed{};
};

TEST_F(CommandRouterTest, Run_BlankLine_LogsNothing)
{
    router.run("   \t  ", true);
    router.run("", true);
    EXPECT_TRUE(ctx.log.lines().empty());
    EXPECT_EQ(ctx.log.revision(), 0);
}

TEST_F(CommandRouterTest, Run_EchoKeepsInnerSpacingAndCase_VerbMatchesLowerCased)
{
    // A new context already shows "garden", so another view is set first to make the switch
    // visible.
    ctx.view = "shop";
    router.run("   GARDEN   Now  ", true);
    EXPECT_EQ(texts(), (std::vector<std::string>{"$ GARDEN   Now", "garden view"}));
    EXPECT_EQ(styles(), (std::vector<std::string>{"cmd", "dim"}));
    EXPECT_EQ(ctx.view, "garden");
}

TEST_F(CommandRouterTest, Run_WithoutEcho_LogsOnlyTheAnswer)
{
    router.run("field", false);
    EXPECT_EQ(texts(), (std::vector<std::string>{"garden view"}));
    EXPECT_EQ(saves, 0);
}

TEST_F(CommandRouterTest, Run_UnknownVerbInCapitals_AnswersNotFoundLowerCased)
{
    router.run("FROBNICATE now", true);
    // Only the verb is lower-cased and reported; the echo keeps the line as it was typed.
    EXPECT_EQ(texts(), (std::vector<std::string>{"$ FROBNICATE now", "not found: frobnicate"}));
    EXPECT_EQ(styles().back(), "error");
}

TEST_F(CommandRouterTest, Run_UnknownVerbInPolish_AnswersInPolish)
{
    L10n::setLang(AppLang::pl);
    router.run("xyz", false);
    EXPECT_EQ(texts(), (std::vector<std::string>{"nie znaleziono: xyz"}));
}

TEST_F(CommandRouterTest, Log_201stLinePushesOutTheFirst)
{
    for (int i = 1; i <= 201; ++i) router.log("line " + std::to_string(i), "dim");
    ASSERT_EQ(ctx.log.lines().size(), 200U);
    EXPECT_EQ(ctx.log.lines().front().text, "line 2");
    EXPECT_EQ(ctx.log.lines().back().text, "line 201");
    // The revision counts lines logged, not lines held, so it goes on to 201 while the log stays
    // at 200.
    EXPECT_EQ(ctx.log.revision(), 201);
}

TEST(TerminalLogTest, CountSince_TheNewestLinesLoggedAfterARevision)
{
    TerminalLog log;
    EXPECT_EQ(log.countSince(0), 0U);
    log.log("a", "dim");
    log.log("b", "dim");
    EXPECT_EQ(log.countSince(0), 2U);
    EXPECT_EQ(log.countSince(1), 1U);
    EXPECT_EQ(log.countSince(2), 0U);
    // A revision not reached yet has nothing after it.
    EXPECT_EQ(log.countSince(9), 0U);

    // After a clear only what followed it counts, however far back the look starts.
    log.clear();
    // The revision has moved on by more than one since 1, yet no lines are left; the count is held
    // down to what the log contains.
    EXPECT_EQ(log.countSince(1), 0U);
    log.log("c", "dim");
    EXPECT_EQ(log.countSince(0), 1U);
    EXPECT_EQ(log.countSince(log.revision() - 1), 1U);

    // Beyond the capacity, no more than the log holds.
    for (std::size_t i = 0; i < TerminalLog::maxLines + 5; ++i) log.log("line", "dim");
    // Both limits are at work: seven revisions back gives 7, while looking back to 0 gives the
    // capacity and not the larger number of lines ever logged.
    EXPECT_EQ(log.countSince(log.revision() - 7), 7U);
    EXPECT_EQ(log.countSince(0), TerminalLog::maxLines);
}

TEST_F(CommandRouterTest, Clear_EmptiesTheLogIncludingItsEcho_NextLineIsAlone)
{
    router.run("nope", true);
    const auto before = ctx.log.revision();
    router.run("CLS", true);
    EXPECT_TRUE(ctx.log.lines().empty());
    // Clearing must not turn the revision back, or a reader that remembers an earlier one would
    // miss the change.
    EXPECT_GT(ctx.log.revision(), before);
    router.run("garden", false);
    EXPECT_EQ(texts(), (std::vector<std::string>{"garden view"}));
}

TEST_F(CommandRouterTest, ConfirmAndCancel_WithNothingPending)
{
    // Confirming with nothing pending gets an answer, while cancelling stays silent, so only the
    // echo remains.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"confirm", {"$ confirm", "nothing to confirm"}},
        {"Y", {"$ Y", "nothing to confirm"}},
        {"yes", {"$ yes", "nothing to confirm"}},
        {"cancel", {"$ cancel"}},
        {"n", {"$ n"}},
        {"NO", {"$ NO"}},
    };
    for (const auto& [line, expected] : cases) {
        ctx.log.clear();
        router.run(line, true);
        EXPECT_EQ(texts(), expected) << line;
    }
}

TEST_F(CommandRouterTest, AskConfirm_LogsQuestionAndHint_ConfirmRunsActionOnce)
{
    askDig(2);
    EXPECT_EQ(texts(), (std::vector<std::string>{"clear @3?",
                                                 "click obstacle again · or type confirm (y) · cancel to abort"}));
    EXPECT_EQ(styles(), (std::vector<std::string>{"warning", "dim"}));
    ASSERT_TRUE(router.pendingConfirm().has_value());
    EXPECT_EQ(router.pendingConfirm()->kind, "dig");
    EXPECT_EQ(router.pendingConfirm()->slot, 2);

    router.run("y", false);
    // The first "y" uses the question up, so the second finds nothing and slot 2 is recorded once.
    router.run("y", false);
    EXPECT_EQ(confirmed, (std::vector<std::int64_t>{2}));
    EXPECT_EQ(texts().back(), "nothing to confirm");
}

TEST_F(CommandRouterTest, Cancel_DropsPendingWithCancelled)
{
    askDig(2);
    router.run("cancel", false);
    EXPECT_EQ(texts().back(), "cancelled");
    EXPECT_FALSE(router.pendingConfirm().has_value());
    router.run("confirm", false);
    EXPECT_TRUE(confirmed.empty());
}

TEST_F(CommandRouterTest, OtherVerb_DropsPendingSilently)
{
    askDig(2);
    // A recognised verb drops the question without logging "cancelled"; the later "y" then has
    // nothing left to run.
    router.run("garden", false);
    router.run("frob", false);
    EXPECT_FALSE(router.pendingConfirm().has_value());
    router.run("y", false);
    EXPECT_TRUE(confirmed.empty());
    EXPECT_EQ(texts(), (std::vector<std::string>{"clear @3?",
                                                 "click obstacle again · or type confirm (y) · cancel to abort",
                                                 "garden view", "not found: frob", "nothing to confirm"}));
}

TEST_F(CommandRouterTest, PendingSurvivesAnUnconfirmedResetAndABareDig)
{
    for (const char* verb : {"reset", "dig", "rm", "RM"}) {
        // Disarms the reset before each round, so "reset" runs as a first request and not as the
        // confirming one.
        router.setResetArmed(false);
        askDig(4);
        router.run(verb, false);
        EXPECT_TRUE(router.pendingConfirm().has_value()) << verb;
    }
    router.run("y", false);
    // Each round asked again and replaced the question before it, so a single "y" records slot 4
    // once and not four times.
    EXPECT_EQ(confirmed, (std::vector<std::int64_t>{4}));
}

TEST_F(CommandRouterTest, NewQuestion_ReplacesEarlierOneSilently)
{
    askDig(2);
    askDig(3);
    router.run("yes", false);
    EXPECT_EQ(confirmed, (std::vector<std::int64_t>{3}));
}

TEST_F(CommandRouterTest, ConfirmAction_MayAskAgain)
{
    // The action asks a new question while the first is being confirmed. A router that cleared the
    // pending question after running the action would lose the new one.
    router.askConfirm("first?", [this] { askDig(6); }, 1, true);
    router.run("y", false);
    ASSERT_TRUE(router.pendingConfirm().has_value());
    EXPECT_EQ(router.pendingConfirm()->slot, 6);
}

TEST_F(CommandRouterTest, ResetArmed_KeptOnlyByResetAndWipe)
{
    for (const char* verb : {"dig", "rm", "garden", "y", "cancel", "nonsense"}) {
        router.setResetArmed(true);
        router.run(verb, false);
        EXPECT_FALSE(router.resetArmed()) << verb;
    }
    router.setResetArmed(false);
    router.run("reset", false);
    // From the disarmed state, one "reset" only arms the flag.
    EXPECT_TRUE(router.resetArmed());
}

TEST_F(CommandRouterTest, UnknownVerb_ChangesNothingAndSavesNothing)
{
    ctx.state.credits = 28;
    const GameState before = ctx.state;
    router.run("sudo rm -rf /", false);
    EXPECT_EQ(texts(), (std::vector<std::string>{"not found: sudo"}));
    EXPECT_EQ(ctx.state, before);
    EXPECT_EQ(saves, 0);
}

TEST(CommandContext, Refresh_StartsSaveThenRedraws)
{
    testing::FixedClock clock{42};
    CommandContext ctx{GameState{}, clock};
    std::vector<std::string> calls;
    ctx.onSave = [&](const GameState& s) {
        calls.push_back("save " + std::to_string(s.credits));
        std::promise<bool> done;
        done.set_value(true);
        return done.get_future();
    };
    ctx.onRefresh = [&] { calls.push_back("redraw"); };
    ctx.state.credits = 28;
    ctx.refresh();
    // The save hook gets the state as it is at the refresh, with credits 28, and is called before
    // the redraw.
    EXPECT_EQ(calls, (std::vector<std::string>{"save 28", "redraw"}));
    EXPECT_EQ(ctx.clock(), 42);
}

TEST(CommandContext, AbsentHooks_AreSkipped)
{
    CommandContext ctx{GameState{}};
    ctx.refresh();
    // Without a hook, save and wipe report false, while the zoom is still accepted and stored.
    EXPECT_FALSE(ctx.save());
    EXPECT_FALSE(ctx.wipe());
    EXPECT_TRUE(ctx.setUiScale(150).ok);
    EXPECT_EQ(ctx.getUiScale(), 150);
}

TEST(CommandContext, Save_ReportsTheStoresAnswer)
{
    CommandContext ctx{GameState{}};
    ctx.onSave = [](const GameState&) {
        std::promise<bool> failed;
        failed.set_value(false);
        return failed.get_future();
    };
    // A false from the store looks the same to the caller as a missing hook.
    EXPECT_FALSE(ctx.save());
}

TEST(CommandContext, SetUiScale_AcceptsTheFourScalesOnly)
{
    CommandContext ctx{GameState{}};
    std::vector<std::int64_t> resized;
    ctx.onScale = [&](std::int64_t p) { resized.push_back(p); };
    for (const std::int64_t bad : {0, 99, 110, 200, -100}) {
        const UiScaleResult r = ctx.setUiScale(bad);
        EXPECT_FALSE(r.ok) << bad;
        EXPECT_EQ(r.error, std::optional<std::string>{"bad zoom"});
    }
    for (const std::int64_t good : {125, 175, 100, 150}) EXPECT_TRUE(ctx.setUiScale(good).ok);
    // The rejected values never reach the hook, and the accepted ones arrive in call order,
    // leaving 150 as the current zoom.
    EXPECT_EQ(resized, (std::vector<std::int64_t>{125, 175, 100, 150}));
    EXPECT_EQ(ctx.uiScale, 150);
}

TEST(CommandContext, NewContext_Defaults)
{
    const CommandContext ctx{GameState{}};
    EXPECT_EQ(ctx.view, "garden");
    EXPECT_EQ(ctx.shopMode, "buy");
    EXPECT_EQ(ctx.toolsMode, "buy");
    EXPECT_EQ(ctx.kitchenMode, "cook");
    EXPECT_EQ(ctx.uiScale, 100);
    EXPECT_FALSE(ctx.selectedSeed.has_value());
    EXPECT_TRUE(ctx.log.stickToBottom);
}

TEST(CommandRouterPanels, OpensPanel_PanelVerbsAndTheirAliasesOnly)
{
    for (const char* verb : {"shop", "STORE", "apt", "tools", "gear", "kitchen", "inv", "i", "Inventory", "garden",
                             "field"}) {
        EXPECT_TRUE(CommandRouter::opensPanel(verb)) << verb;
    }
    // "shopping" begins with a panel verb but is refused: the whole word has to match, in either
    // case.
    for (const char* verb : {"buy", "sell", "cook", "stats", "plant", "help", "", "shopping"}) {
        EXPECT_FALSE(CommandRouter::opensPanel(verb)) << verb;
    }
}

} // namespace
} // namespace qm
