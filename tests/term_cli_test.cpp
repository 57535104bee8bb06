/*
 * Runs the terminal game as a separate process in a temporary home and judges it by its exit code,
 * its two output streams and its save file. Most tests go through run() or play(), which send the
 * whole input, close it and collect the results once the process has ended. Nothing but the files
 * in that home passes from one run to the next, so a second run shows what was really saved. Tests
 * about a game still in progress hold a TermProcess themselves, wait for its output before the
 * next step and stop it with SIGTERM.
 */
#include "game/default_state.h"
#include "l10n/message_texts.h"
#include "platform/random.h"
#include "state/game_state_json.h"

#include "support/store_fixture.h"
#include "support/term_process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <poll.h>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace qm {
namespace {

namespace fs = std::filesystem;
using test::TermProcess;

// The two streams are kept apart so that a test can tell an error message from normal output.
struct TermRun {
    int exitCode;
    std::string out;
    std::string err;
};

class TermCli : public test::TempHomeTest {
protected:
    // The default language "C" gives English output, which most expected texts here rely on.
    [[nodiscard]] TermRun run(std::vector<std::string> args, const std::string& input = "",
                              const std::string& lang = "C") const
    {
        TermProcess term{home(), std::move(args), lang};
        term.write(input);
        // The end of the input is what ends a piped session; a game whose input stays open goes on
        // waiting for commands.
        term.closeInput();
        // The exit code is collected first, so the texts below come from a finished process and
        // are complete.
        const int code = term.finish();
        return TermRun{code, term.out(), term.err()};
    }

    // Without options the program starts a game. The last command gets its newline too, so it
    // arrives as a full line like the others.
    [[nodiscard]] TermRun play(const std::vector<std::string>& commands) const
    {
        std::string input;
        for (const std::string& command : commands) input += command + "\n";
        return run({}, input);
    }

    // Leaves `state` as the save the next run loads.
    void writeSave(const GameState& state) const
    {
        // An ofstream does not create missing directories, and in a new home no game has made them
        // yet.
        fs::create_directories(saveFile().parent_path());
        // The stream is a temporary that is flushed and closed at the end of this statement, so
        // the next process finds a complete file.
        std::ofstream{saveFile()}
            << nlohmann::ordered_json{{"game-state", serializeGameState(state)}, {"meta", nlohmann::json::object()}}
                   .dump(2);
    }
};

// A new game begun now whose first free plot holds `plantId`, planted `agoMs` back.
struct PlantedGame {
    GameState state;
    // The index of that plot.
    std::size_t plot;
};

PlantedGame newGameWithPlant(const std::string& plantId, std::int64_t agoMs)
{
    // The game under test runs in its own process on the real clock, so the planting time has to
    // be measured from the real clock as well.
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    SystemRandom random;
    PlantedGame game{createDefaultState(now, random), 0};
    auto& slots = game.state.slots;
    // The new field is random, so the plot is searched for instead of being fixed: the first with
    // neither an obstacle nor a plant.
    const auto free = std::find_if(slots.begin(), slots.end(),
                                   [](const PlotSlot& slot) { return !slot.obstacleId && !slot.plantId; });
    // This index counts from zero. Commands and printed plots count from one, so the tests add one
    // before they use it in text.
    game.plot = static_cast<std::size_t>(free - slots.begin());
    *free = PlotSlot::plant(free->soilId, free->moodId, free->moodAt, plantId, now - agoMs);
    return game;
}

// The last "balance: N$" the inventory printed.
std::string lastBalance(const std::string& out)
{
    // The first group captures the digits with a possible minus sign. Being static, the expression
    // is compiled once.
    static const std::regex balance{R"(balance: (-?\d+)\$)"};
    std::string found;
    // Later matches overwrite earlier ones, so a session that prints the inventory before and
    // after a sale yields the balance after it. Without a match the result is empty, and two empty
    // results would compare as equal.
    for (auto it = std::sregex_iterator(out.begin(), out.end(), balance); it != std::sregex_iterator(); ++it) {
        found = (*it)[1].str();
    }
    return found;
}

// The plot of the cheapest obstacle the stats list, "[n] ⚠ … dig cost".
std::string cheapestObstacle(const std::string& stats)
{
    // The first group is the plot number and the second the digging cost. A dot does not match a
    // line break, so both come from the same line.
    static const std::regex obstacle{R"(\[(\d+)\] ⚠ .* dig (\d+))"};
    std::string plot;
    // A negative best means that nothing has been found yet. The strict comparison below keeps the
    // first of equal costs: with 12, 8 and 8 the plot of the first 8 wins. Without obstacles the
    // result is an empty string.
    long best = -1;
    for (auto it = std::sregex_iterator(stats.begin(), stats.end(), obstacle); it != std::sregex_iterator(); ++it) {
        const long cost = std::stol((*it)[2].str());
        if (best < 0 || cost < best) {
            best = cost;
            plot = (*it)[1].str();
        }
    }
    return plot;
}

TEST_F(TermCli, Version_PrintsTheGameVersion)
{
    const TermRun r = run({"--version"});
    EXPECT_EQ(r.exitCode, 0);
    // The output is compared in full, so a new version number has to be entered here too.
    EXPECT_EQ(r.out, "1.1.0\n");
}

TEST_F(TermCli, Help_NamesKeysAndSaveFile)
{
    const TermRun r = run({"--help"});
    EXPECT_EQ(r.exitCode, 0);
    // Just these parts are fixed; the rest of the help can be reworded without breaking the test.
    for (const char* part : {"Tab", "  ↑ / ↓        earlier and later commands\n", "Ctrl+T", "Ctrl+D", "quillmoss-state-v11.json"}) {
        EXPECT_NE(r.out.find(part), std::string::npos) << part;
    }
}

TEST_F(TermCli, HelpAndOptionErrors_SpeakTheSystemLanguage)
{
    const TermRun help = run({"--help"}, "", "pl_PL.UTF-8");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("użycie: quillmoss-term", 0), 0U) << help.out;
    EXPECT_NE(help.out.find("  ↑ / ↓        wcześniejsze i późniejsze polecenia\n"), std::string::npos) << help.out;

    // The catalog asked for and the language of the message are separate matters: "de" is refused
    // in Polish because the system language is Polish.
    const TermRun bad = run({"--dump-catalog", "de"}, "", "pl_PL.UTF-8");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(bad.err, "quillmoss-term: brak katalogu dla języka \"de\" (en albo pl)\n");
}

TEST_F(TermCli, DumpCatalogPl_IsTheWholePolishCatalogAsJson)
{
    const TermRun r = run({"--dump-catalog", "pl"});
    ASSERT_EQ(r.exitCode, 0);
    // With false as the last argument, bad JSON gives a discarded value instead of an exception,
    // and the is_object check then fails the test with a clear result.
    const nlohmann::ordered_json catalog = nlohmann::ordered_json::parse(r.out, nullptr, false);
    ASSERT_TRUE(catalog.is_object());
    // One entry is spelled out here, so the test does not rest solely on the table that the loop
    // below reads.
    EXPECT_EQ(catalog.value("not_found", ""), "nie znaleziono: {cmd}");
    for (const MessageText& text : polishMessageTexts()) {
        // A key absent from the output yields "<missing>", which shows up in the failure message
        // beside the key.
        EXPECT_EQ(catalog.value(std::string{text.key}, "<missing>"), std::string{text.text}) << text.key;
    }
}

TEST_F(TermCli, BadOptions_ExitWithOneAndSayWhyOnStderr)
{
    // An unknown language, a missing argument and an unknown option. No list may be empty, because
    // args.back() labels the failures.
    const std::vector<std::vector<std::string>> cases{{"--dump-catalog", "xx"}, {"--dump-catalog"}, {"--frobnicate"}};
    for (const auto& args : cases) {
        const TermRun r = run(args);
        EXPECT_EQ(r.exitCode, 1) << args.back();
        EXPECT_TRUE(r.out.empty()) << args.back();
        EXPECT_FALSE(r.err.empty()) << args.back();
    }
    const TermRun unknown = run({"--frobnicate"});
    EXPECT_EQ(unknown.err.rfind("quillmoss-term: unknown option \"--frobnicate\"\nusage: quillmoss-term", 0), 0U)
        << unknown.err;
    // A known option with the wrong arguments gets the usage alone.
    EXPECT_EQ(run({"--version", "now"}).err.rfind("usage: quillmoss-term", 0), 0U);
}

TEST_F(TermCli, PipedSession_PlaysTheScriptAndTheNextRunFindsTheGameAsLeft)
{
    // This first session creates the save and shows which obstacles the new field got; the script
    // below needs a real plot number to dig.
    const TermRun look = play({"stats"});
    ASSERT_EQ(look.exitCode, 0) << look.err;
    EXPECT_NE(look.out.find("proc-monitor online\n"), std::string::npos);
    const std::string plot = cheapestObstacle(look.out);
    ASSERT_FALSE(plot.empty()) << look.out;
    // The new field rolls its obstacles; with this much money any of them can be dug.
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(std::ifstream{saveFile()});
    // The save can be edited here because the first process has ended and the second has not yet
    // started.
    root["game-state"]["credits"] = 500;
    std::ofstream{saveFile()} << root.dump(2);

    // The order matters. "dig" only asks and "y" confirms it; "lang en" brings back English for
    // the texts expected after it; the first "reset" asks and the second wipes. The commands after
    // that play on the new field, so the final balance belongs to the new game.
    const TermRun first = play({"plant grass", "water", "buy watercan", "dig " + plot, "y", "lang pl", "lang en",
                            "sell all", "reset", "reset", "sell all", "water", "inv"});
    EXPECT_EQ(first.exitCode, 0) << first.err;
    // A piped session echoes a command after "$ ", so an entry that includes the echo also checks
    // that the answer follows directly. Entries end early where the plot or the cost depends on
    // the random field.
    const std::string expected[] = {
        "$ plant grass\nplanted 🌱 Grass @",
        "$ buy watercan\nbought 💧 Water charge (−3$)",
        "$ dig " + plot + "\nclear ⚠ ",
        "click obstacle again · or type confirm (y) · cancel to abort",
        "$ y\ncleared ",
        "$ lang pl\njęzyk → polski (pl)",
        "language → English (en)",
        "sold all crops",
        "WIPE all progress? type reset yes",
        "save wiped — new field",
    };
    for (const std::string& line : expected) EXPECT_NE(first.out.find(line), std::string::npos) << line;
    // No prompt and no colour when the input is piped.
    EXPECT_EQ(first.out.find("pm ~/jobs"), std::string::npos);
    // The escape character starts a terminal colour sequence, so its absence means plain text.
    EXPECT_EQ(first.out.find('\x1b'), std::string::npos);
    const std::string balance = lastBalance(first.out);
    // Checked first because two sessions without a balance line would otherwise pass the
    // comparison below.
    ASSERT_FALSE(balance.empty()) << first.out;

    const TermRun second = play({"inv"});
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(lastBalance(second.out), balance) << second.out;
    EXPECT_EQ(second.out.find("WIPE"), std::string::npos);
}

TEST_F(TermCli, Mute_WorksHereToo_SaysItIsTheWindowsScreenReader_AndIsKeptForTheWindow)
{
    // The Polish command name works while the game speaks English, and the answer uses the English
    // wording.
    const TermRun first = play({"wycisz on"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.out.find("$ wycisz on\nmute on → the world's news is no longer spoken, answers still are "
                             "(screen reader in the window only)"),
              std::string::npos)
        << first.out;
    const nlohmann::ordered_json root = nlohmann::ordered_json::parse(std::ifstream{saveFile()});
    // The setting is stored under "meta", apart from the "game-state" object.
    EXPECT_EQ(root["meta"]["muteWorld"], true);

    // Without an argument the command reports the current setting, here read back from the save by
    // a new process.
    const TermRun second = play({"mute"});
    EXPECT_NE(second.out.find("$ mute\nmute on · options: on off"), std::string::npos) << second.out;
}

TEST_F(TermCli, PreparedSave_ReadyCarrotIsHarvestedAndSold)
{
    // A field whose first free plot holds a carrot planted a day ago.
    PlantedGame game = newGameWithPlant("carrot", 86'400'000);
    const std::string plot = std::to_string(game.plot + 1);
    // With an empty stock, the carrots listed later can only come from this harvest.
    game.state.inventory.stock.clear();
    writeSave(game.state);

    // The inventory is printed before the sale to show the carrots and after it to give
    // lastBalance the final amount.
    const TermRun r = play({"harvest " + plot, "inv", "sell carrot all", "inv"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("$ harvest " + plot + "\nharvest 🥕 ×"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("    🥕 carrot      ×"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("$ sell carrot all\nsold 🥕"), std::string::npos) << r.out;

    // The harvest freed the plot and the sale paid: the next run sees both.
    const TermRun after = play({"stats", "inv"});
    ASSERT_EQ(after.exitCode, 0) << after.err;
    EXPECT_EQ(lastBalance(after.out), lastBalance(r.out));
    // No plant is left growing, and the missing carrot row below shows that the whole harvest was
    // sold.
    EXPECT_NE(after.out.find("growing 0 ·"), std::string::npos) << after.out;
    EXPECT_EQ(after.out.find("🥕 carrot"), std::string::npos) << after.out;
}

TEST_F(TermCli, Inv_PrintsTheInventoryOnce)
{
    const TermRun r = play({"inv"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    for (const char* row : {"Pesticide", "Water charge"}) {
        const std::size_t first = r.out.find(row);
        // This has to stop the test: npos + 1 wraps round to 0, and the second search would start
        // from the beginning.
        ASSERT_NE(first, std::string::npos) << row << "\n" << r.out;
        EXPECT_EQ(r.out.find(row, first + 1), std::string::npos) << row << "\n" << r.out;
    }
}

// A save from a newer game holds a crop this build does not know: the garden
// prints "?" on its plot, and the game saved afterwards still holds it.
TEST_F(TermCli, SavedUnknownCrop_PrintedAsAQuestionMark_AndKeptThroughTheNextSave)
{
    const PlantedGame game = newGameWithPlant("moonfruit", 0);
    writeSave(game.state);

    const TermRun r = play({"garden", "buy watercan"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Plot numbers are padded to two characters: index 4 gives " 5 ?" and index 11 gives "12 ?".
    std::string cell = std::to_string(game.plot + 1) + " ?";
    if (game.plot < 9) cell.insert(0, " ");
    EXPECT_NE(r.out.find(" " + cell), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("bought 💧"), std::string::npos) << r.out;

    const auto saved = nlohmann::ordered_json::parse(std::ifstream{saveFile()});
    // The raw JSON is read, so the test sees the stored name and not what loading would make of
    // it.
    EXPECT_EQ(saved["game-state"]["slots"][game.plot]["plantId"], "moonfruit");
}

TEST_F(TermCli, PanelCommands_PrintThePanelWithTheCommandsItsRowsStandFor)
{
    const TermRun r = play({"shop", "shop buy grass", "kitchen", "tools upgrades", "garden"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The search resumes one character after the last match, so a panel printed twice is counted
    // twice.
    const auto count = [&](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = r.out.find(text); at != std::string::npos; at = r.out.find(text, at + 1)) ++n;
        return n;
    };
    // Naming the shop prints it; a purchase on the same tab does not print it again.
    EXPECT_EQ(count("  [buy]  sell\n"), 1U) << r.out;
    // The "›" marks the command printed on a panel row. The echo of the typed command starts with
    // "$" and is not counted.
    EXPECT_EQ(count("› shop buy grass\n"), 1U) << r.out;
    EXPECT_NE(r.out.find("  🧅 Onion       🔒 lv2   —\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("› cook fodder\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  🔥 1  idle\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("[upgrades]"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("› tools upgrade harvestskill\n"), std::string::npos) << r.out;
    // The garden: the stock, then the 24 plots in three rows of eight.
    EXPECT_NE(r.out.find("  STOCK  [🌱 Grass ×7]  ☘️ Clover ×2"), std::string::npos) << r.out;
    // Rows of eight start at plots 1, 9 and 17, with the number padded to two characters. A 25 at
    // the start of a line would mean a fourth row.
    for (const char* first : {"\n  1 ", "\n  9 ", "\n 17 "}) EXPECT_NE(r.out.find(first), std::string::npos) << first;
    EXPECT_EQ(r.out.find("\n 25 "), std::string::npos);
}

TEST_F(TermCli, SecondInstance_IsRefusedWhileTheFirstHoldsTheSave_AndTheFirstStopsCleanlyOnSigterm)
{
    // Driven directly and not through play(), because its input must stay open to keep the game
    // running.
    TermProcess first{home(), {}};
    // Waiting for the greeting makes sure that this process holds the save before the second one
    // tries to take it.
    ASSERT_TRUE(first.waitForOutput("proc-monitor online")) << first.err();
    first.write("buy watercan\n");
    // The purchase must have been carried out before the signal is sent, or the stop could
    // overtake it.
    ASSERT_TRUE(first.waitForOutput("bought 💧")) << first.out();

    const TermRun second = play({"inv"});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.err, "another Quillmoss is running on this save — close it first\n");
    EXPECT_EQ(second.out.find("proc-monitor online"), std::string::npos);

    first.signal(SIGTERM);
    // An exit code of 0 shows that the game handled the signal and ended in an orderly way.
    EXPECT_EQ(first.finish(), 0) << first.err();

    // The purchase made before the stop was saved and the save is free again.
    const TermRun after = play({"inv"});
    EXPECT_EQ(after.exitCode, 0) << after.err;
    EXPECT_NE(after.out.find("💧 Water charge ×4"), std::string::npos) << after.out;
}

// A copy can be taken while the game runs; a copy goes in only once it has stopped.
TEST_F(TermCli, ExportWhileTheGamePlays_ImportOnlyOnceItHasStopped)
{
    TermProcess first{home(), {}};
    ASSERT_TRUE(first.waitForOutput("proc-monitor online")) << first.err();
    first.write("buy watercan\n");
    ASSERT_TRUE(first.waitForOutput("bought 💧")) << first.out();

    const std::string copy = (home() / "copy.json").string();
    // An export does not need the save to itself, so it succeeds beside the running game, unlike
    // the import further down.
    const TermRun exported = run({"--export", copy});
    EXPECT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.out, "save exported to " + copy + "\n");
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(test::readText(copy), nullptr, false);
    ASSERT_TRUE(document.is_object()) << test::readText(copy);
    EXPECT_TRUE(document["game-state"].is_object());

    // An import replaces the save that the running game holds, so it is turned away with the same
    // message as a second game.
    const TermRun early = run({"--import", copy});
    EXPECT_EQ(early.exitCode, 1);
    EXPECT_EQ(early.err, "another Quillmoss is running on this save — close it first\n");

    first.signal(SIGTERM);
    // The import can only succeed once the first process has ended and let go of the save.
    ASSERT_EQ(first.finish(), 0) << first.err();
    const TermRun imported = run({"--import", copy});
    EXPECT_EQ(imported.exitCode, 0) << imported.err;
    // Only the start is compared, because the name of the kept file goes on after
    // "before-import-".
    EXPECT_EQ(imported.out.rfind("save imported from " + copy + " · the old one kept as quillmoss-state-v11.json.before-import-", 0), 0U)
        << imported.out;
    // The copy is the last save completed when it was taken, now the one the next start loads.
    EXPECT_EQ(test::readText(saveFile()), test::readText(copy));
}

} // namespace
} // namespace qm
