/*
 * Checks which of the terminal log's new lines are spoken, and in what words. Each test fills a
 * TerminalLog, notes its revision, logs more and hands both to spokenNews, which looks only at
 * what came after that revision. Echoes and blank lines drop out, and nothing left to say gives
 * nullopt. Where the lines come from decides the rest: answers to commands are said whole, while
 * long world and start reports are cut short, and muting silences the world alone.
 */
#include "commands/spoken_news.h"

#include "l10n/l10n.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qm {
namespace {

// The style matters as much as the text: "cmd" marks a line as the echo of a command, which is not
// spoken.
struct Logged {
    std::string text;
    std::string style;
};

// One row of the table. An empty `said` means that nothing may be spoken, which is not the same as
// an empty message.
struct SpokenCase {
    std::string situation;
    std::vector<Logged> lines;
    NewsOrigin origin;
    bool worldMuted;
    AppLang lang;
    std::optional<std::string> said;
};

class SpokenNewsTest : public ::testing::Test {
protected:
    // The table switches languages and its last row is Polish, so English is restored for later
    // tests.
    void TearDown() override { L10n::setLang(AppLang::en); }
};

TEST_F(SpokenNewsTest, NewLines_SaidByOrigin_EchoAndBlanksLeftOut_BurstsCutShort)
{
    // Five lines are over the limit for world news: the first two are said and the other three
    // counted. Three lines are still said whole, and the four of the boot report become two and "2
    // more lines".
    const std::vector<Logged> fiveWorldLines{{"🥕 carrot ready @1", "success"},
                                             {"🧑 Ann wants 🍵 ×1", "warning"},
                                             {"☀ weather → rain", "dim"},
                                             {"🐛 pests @4", "warning"},
                                             {"🔥 burner 1 burned", "error"}};
    const std::vector<SpokenCase> cases{
        {"one answer", {{"$ water 1", "cmd"}, {"watered 🥕 @1 (1/3) · −1💧", "success"}}, NewsOrigin::command,
         false, AppLang::en, "watered 🥕 @1 (1/3) · −1💧"},
        {"an answer of several lines, in order",
         {{"$ harvest 3", "cmd"}, {"harvest 🥕 ×2 → stock", "success"}, {"★ farmer level 2!", "warning"}},
         NewsOrigin::command, false, AppLang::en, "harvest 🥕 ×2 → stock\n★ farmer level 2!"},
        {"a clicked command has no echo", {{"planted 🥕 Carrot @1 (stock ×2)", "success"}}, NewsOrigin::command,
         false, AppLang::en, "planted 🥕 Carrot @1 (stock ×2)"},
        {"only the echo", {{"$ cancel", "cmd"}}, NewsOrigin::command, false, AppLang::en, std::nullopt},
        {"nothing logged", {}, NewsOrigin::command, false, AppLang::en, std::nullopt},
        {"blank lines of a page say nothing",
         {{"$ help", "cmd"}, {"── help ──", "system"}, {"", "dim"}, {"  ", "dim"}, {"read more", "warning"}},
         NewsOrigin::command, false, AppLang::en, "── help ──\nread more"},
        {"a long answer is said whole", fiveWorldLines, NewsOrigin::command, false, AppLang::en,
         "🥕 carrot ready @1\n🧑 Ann wants 🍵 ×1\n☀ weather → rain\n🐛 pests @4\n🔥 burner 1 burned"},
        {"the world's news", {{"🥕 carrot ready @1", "success"}}, NewsOrigin::world, false, AppLang::en,
         "🥕 carrot ready @1"},
        {"three lines of the world are said whole",
         {fiveWorldLines[0], fiveWorldLines[1], fiveWorldLines[2]}, NewsOrigin::world, false, AppLang::en,
         "🥕 carrot ready @1\n🧑 Ann wants 🍵 ×1\n☀ weather → rain"},
        {"a burst of the world", fiveWorldLines, NewsOrigin::world, false, AppLang::en,
         "🥕 carrot ready @1\n🧑 Ann wants 🍵 ×1\n3 more lines in the log"},
        {"a burst of the world in Polish", fiveWorldLines, NewsOrigin::world, false, AppLang::pl,
         "🥕 carrot ready @1\n🧑 Ann wants 🍵 ×1\ndalsze wiersze w dzienniku: 3"},
        {"the world muted", {{"🥕 carrot ready @1", "success"}}, NewsOrigin::world, true, AppLang::en, std::nullopt},
        {"answers while the world is muted", {{"$ inv", "cmd"}, {"credits 28$", "dim"}}, NewsOrigin::command, true,
         AppLang::en, "credits 28$"},
        {"the boot report is cut short, muted or not",
         {{"proc-monitor online", "system"},
          {"☀ clear · quest: water 3", "dim"},
          {"save: file", "dim"},
          {"while you were away: 2 crops ripened", "system"}},
         NewsOrigin::start, true, AppLang::en, "proc-monitor online\n☀ clear · quest: water 3\n2 more lines in the log"},
        {"a notice while the world is muted", {{"saving works again", "success"}}, NewsOrigin::notice, true,
         AppLang::pl, "saving works again"},
    };
    for (const SpokenCase& c : cases) {
        SCOPED_TRACE(c.situation);
        TerminalLog log;
        // Every log starts with an older echo and answer, so a spokenNews that ignored `since`
        // would say too much and fail.
        log.log("$ older", "cmd");
        log.log("an older answer", "dim");
        const std::int64_t since = log.revision();
        for (const Logged& line : c.lines) log.log(line.text, line.style);
        // The language is set only after logging: the lines are said as logged, and just the
        // closing count is worded in the current language.
        L10n::setLang(c.lang);

        EXPECT_EQ(spokenNews(log, since, c.origin, c.worldMuted), c.said);
    }
}

TEST_F(SpokenNewsTest, AResetClearsTheLogMidCommand_OnlyWhatFollowsTheClearIsSaid)
{
    TerminalLog log;
    log.log("an older answer", "dim");
    const std::int64_t since = log.revision();
    log.log("$ reset yes", "cmd");
    // Takes away both the old answer and the echo logged after `since`, so the revision now points
    // before lines that no longer exist. They must not be counted as new.
    log.clear();
    log.log("save wiped — new field", "success");

    EXPECT_EQ(spokenNews(log, since, NewsOrigin::command, false), "save wiped — new field");
}

TEST_F(SpokenNewsTest, AFullLog_TheNewLinesAreTheNewestEvenAsTheOldestLeave)
{
    TerminalLog log;
    // Fills the log to its limit, so the next two lines push out "old 0" and "old 1" and the size
    // stays the same. New lines can therefore not be found by comparing sizes, only by revision.
    for (std::size_t i = 0; i < TerminalLog::maxLines; ++i) log.log("old " + std::to_string(i), "dim");
    const std::int64_t since = log.revision();
    log.log("$ inv", "cmd");
    log.log("credits 28$", "dim");

    EXPECT_EQ(spokenNews(log, since, NewsOrigin::command, false), "credits 28$");
}

} // namespace
} // namespace qm
