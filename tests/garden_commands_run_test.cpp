/*
 * Checks the garden verbs as typed text: a line goes to the router, which finds the command, and
 * the test compares the log, the plots and the number of saves. The table tests build a fresh
 * GardenDesk per row, while the longer tests use the fixture's own router, state and counters.
 * Expected logs usually include the echo line, so the step from text to command is covered too.
 * The dig tests run their lines in a fixed order, because a question left open by one line decides
 * what the next one does.
 */
#include "commands/garden_commands.h"

#include "game/inventory.h"
#include "support/garden_commands_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qm::test {
namespace {

using Lines = std::vector<Logged>;

// Second line of a dig question. Refusals do not print it, so finding it in a log also shows that
// the command asked instead of acting.
constexpr auto digHint = "click obstacle again · or type confirm (y) · cancel to abort";

PlotSlot growingPlot(std::string plantId)
{
    // Planting at gardenNow leaves no time for growth. Without a time argument plantPlot gives a
    // ripe plant, which the harvest test below relies on.
    return plantPlot(std::move(plantId), gardenNow);
}

// The slot is taken by value, so the pest is set on a copy and the call can wrap growingPlot
// directly.
PlotSlot infested(PlotSlot slot)
{
    slot.pest = true;
    return slot;
}

// Typed lines against a prepared field: the whole log (echoes included) and the saves.
struct TypedCase {
    std::string name;
    // May be null; the row then runs on the desk exactly as it is built.
    std::function<void(GardenDesk&)> arrange;
    std::vector<std::string> lines;
    Lines expected;
    // Total over all lines of the row, not per line. A row that is only refused or only asks
    // expects 0.
    int saves;
};

void runTyped(const std::vector<TypedCase>& cases)
{
    for (const TypedCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A new desk for each row keeps stock, plots, open questions and the save count from
        // carrying over into the next one.
        GardenDesk desk;
        // Calling an empty std::function throws, so rows without preparation have to be skipped
        // here.
        if (row.arrange) row.arrange(desk);
        // With true as second argument the text appears in the log behind "$ ", ahead of the
        // answer.
        for (const std::string& line : row.lines) desk.router.run(line, true);
        EXPECT_EQ(desk.logged(), row.expected);
        EXPECT_EQ(desk.saves, row.saves);
    }
}

using GardenCommandsRun = GardenCommandsFixture;

TEST_F(GardenCommandsRun, EveryVerbAndAlias_ReachesItsCommand)
{
    // rm needs an obstacle to get as far as the question; on a bare plot it would be refused
    // first.
    const auto stoneOn5 = [](GardenDesk& d) { d.plot(5) = obstaclePlot("stone"); };
    // One hive lets the alias rows run through to a placement, which is why they end at ×0 and
    // expect a save.
    const auto oneHive = [](GardenDesk& d) { bagAdd(d.state().inventory.items, "beehive", 1); };
    // Most rows provoke a refusal, which needs no setup and leaves the save count at 0. The row
    // for f types a capital F: the verb is matched regardless of case, while the echo keeps the
    // letter as typed.
    runTyped({
        {"p", nullptr, {"p"}, {{"$ p", "cmd"}, {"unknown plant \"\"", "error"}}, 0},
        {"plant", nullptr, {"plant"}, {{"$ plant", "cmd"}, {"unknown plant \"\"", "error"}}, 0},
        {"water", nullptr, {"water"}, {{"$ water", "cmd"}, {"nothing to water", "warning"}}, 0},
        {"w", nullptr, {"w 0"}, {{"$ w 0", "cmd"}, {"invalid slot \"0\"", "error"}}, 0},
        {"fert", nullptr, {"fert"}, {{"$ fert", "cmd"}, {"usage: fert <slot>", "error"}}, 0},
        {"fertilizer", nullptr, {"fertilizer"}, {{"$ fertilizer", "cmd"}, {"usage: fert <slot>", "error"}}, 0},
        {"f", nullptr, {"F"}, {{"$ F", "cmd"}, {"usage: fert <slot>", "error"}}, 0},
        {"spray", nullptr, {"spray"}, {{"$ spray", "cmd"}, {"no pests", "warning"}}, 0},
        {"pest", nullptr, {"pest"}, {{"$ pest", "cmd"}, {"no pests", "warning"}}, 0},
        {"shoo", nullptr, {"shoo"}, {{"$ shoo", "cmd"}, {"no pests", "warning"}}, 0},
        {"hand", nullptr, {"hand"}, {{"$ hand", "cmd"}, {"no pests", "warning"}}, 0},
        {"swat", nullptr, {"swat"}, {{"$ swat", "cmd"}, {"no pests", "warning"}}, 0},
        {"harvest", nullptr, {"harvest"}, {{"$ harvest", "cmd"}, {"nothing ready", "warning"}}, 0},
        {"h", nullptr, {"h"}, {{"$ h", "cmd"}, {"nothing ready", "warning"}}, 0},
        {"crop", nullptr, {"crop"}, {{"$ crop", "cmd"}, {"nothing ready", "warning"}}, 0},
        {"dig", nullptr, {"dig"}, {{"$ dig", "cmd"}, {"usage: dig <slot>   or   dig <slot> blast", "error"}}, 0},
        {"rm", stoneOn5, {"rm 5"}, {{"$ rm 5", "cmd"}, {"clear ⚠ 🪨 Stone @5 for 28$?", "warning"}, {digHint, "dim"}},
         0},
        {"hive", nullptr, {"hive"}, {{"$ hive", "cmd"}, {"no hive in tools — tools buy beehive", "error"}}, 0},
        {"beehive", oneHive, {"beehive 2"}, {{"$ beehive 2", "cmd"}, {"placed 🐝 Hive @2 (hives ×0)", "success"}}, 1},
        {"ul", oneHive, {"ul 2"}, {{"$ ul 2", "cmd"}, {"placed 🐝 Hive @2 (hives ×0)", "success"}}, 1},
        {"soil", nullptr, {"soil 0"}, {{"$ soil 0", "cmd"}, {"invalid slot \"0\"", "error"}}, 0},
        {"dirt", nullptr, {"dirt x"}, {{"$ dirt x", "cmd"}, {"invalid slot \"x\"", "error"}}, 0},
        {"ground", nullptr, {"ground 25"}, {{"$ ground 25", "cmd"}, {"invalid slot \"25\"", "error"}}, 0},
    });
}

TEST_F(GardenCommandsRun, EdgeCases_Table)
{
    // Unlike the verb, the word blast must be in lower case: BLAST is not recognised, so the hive
    // row gets the refusal meant for a plain dig. Words after the plot number have no effect.
    runTyped({
        {"plant hive 4 places a hive", [](GardenDesk& d) { bagAdd(d.state().inventory.items, "beehive", 1); },
         {"plant hive 4"}, {{"$ plant hive 4", "cmd"}, {"placed 🐝 Hive @4 (hives ×0)", "success"}}, 1},
        {"water all is not a plot", nullptr, {"water all"},
         {{"$ water all", "cmd"}, {"invalid slot \"all\"", "error"}}, 0},
        {"words after the plot are ignored", [](GardenDesk& d) { addStock(d.state(), "carrot", 1); },
         {"plant carrot 3 please"},
         {{"$ plant carrot 3 please", "cmd"}, {"planted 🥕 Carrot @3 (stock ×0) · 🟫🟡 (Tired)", "success"}}, 1},
        {"two infested plots, one pesticide",
         [](GardenDesk& d) {
             d.plot(1) = infested(growingPlot("carrot"));
             d.plot(2) = infested(growingPlot("grass"));
             // One pesticide for two infested plots: plot 1 uses it up, plot 2 gets the error, and
             // the partial success still saves once.
             bagAdd(d.state().inventory.items, "pesticide", 1);
         },
         {"spray"},
         {{"$ spray", "cmd"},
          {"sprayed 🥕 @1 · pests gone · −1🧪", "success"},
          {"no pesticide — tools buy pesticide", "error"}},
         1},
        {"dig of a hive with BLAST in capitals", [](GardenDesk& d) { d.plot(5) = obstaclePlot("beehive"); },
         {"dig 5 BLAST"},
         {{"$ dig 5 BLAST", "cmd"}, {"slot 5 is a hive — dig won't work. blast it (the hive is lost)", "error"}}, 0},
    });
}

TEST_F(GardenCommandsRun, Plant_WithoutStock_KeepsTheCropSelected)
{
    router.run("plant Carrot 3", true);

    EXPECT_EQ(logged(), (Lines{{"$ plant Carrot 3", "cmd"},
                               {"no carrot in stock — shop buy carrot (selection kept)", "error"}}));
    // The selection survives the stock refusal and holds the lower-case id, although Carrot was
    // typed.
    EXPECT_EQ(ctx.selectedSeed, "carrot");
    EXPECT_EQ(saves, 0);
}

TEST_F(GardenCommandsRun, Harvest_AllRipe_StocksTheCropAndSavesOnce)
{
    plot(1) = plantPlot("carrot");
    // The quest counts plants, not pieces: one carrot plant puts 3 pieces into stock, yet the
    // progress line reads 1/3.
    giveQuest("harvest", 3, "carrot");

    random.queueDouble(0.5); // no bumper
    router.run("harvest", true);

    EXPECT_EQ(logged(), (Lines{{"$ harvest", "cmd"},
                               {"harvest 🥕 ×3 → stock · +1xp · 🟫 Loam · 🟢 Fresh · plant again or sell @2$", "success"},
                               {"quest 1/3: the quest", "dim"}}));
    EXPECT_EQ(stockCount(state(), "carrot"), 3);
    EXPECT_EQ(plot(1).type, SlotType::empty);
    EXPECT_EQ(saves, 1);
}

TEST_F(GardenCommandsRun, DigTwice_ClearsTheStone)
{
    plot(5) = obstaclePlot("stone");
    // The price is 28, so 30 credits leave 2. That balance shows that asking cost nothing and
    // clearing was charged once.
    state().credits = 30;

    router.run("dig 5", true);
    router.run("dig 5", true);

    EXPECT_EQ(logged(), (Lines{{"$ dig 5", "cmd"},
                               {"clear ⚠ 🪨 Stone @5 for 28$?", "warning"},
                               {digHint, "dim"},
                               {"$ dig 5", "cmd"},
                               {"cleared 🪨 Stone @5 (−28) · 🟫 Loam", "success"}}));
    EXPECT_EQ(plot(5).type, SlotType::empty);
    EXPECT_EQ(state().credits, 2);
    EXPECT_EQ(saves, 1);
}

TEST_F(GardenCommandsRun, RmThenDig_SameQuestion_Confirms)
{
    plot(5) = obstaclePlot("stone");
    state().credits = 30;

    // The question belongs to the plot and the way of clearing it, not to the verb, so dig can
    // confirm what rm asked.
    router.run("rm 5", false);
    router.run("dig 5", false);

    EXPECT_EQ(plot(5).type, SlotType::empty);
    EXPECT_EQ(saves, 1);
}

TEST_F(GardenCommandsRun, DigThenDigBlast_AsksAgainAboutBlasting)
{
    plot(5) = obstaclePlot("stone");
    state().credits = 30;
    // Credits and dynamite are both at hand, so neither shortage can explain why the second line
    // asks again. Switching from clearing to blasting is what makes it a new question.
    bagAdd(state().inventory.items, "dynamite", 1);

    router.run("dig 5", true);
    clearLog();
    router.run("dig 5 blast", true);

    EXPECT_EQ(logged(), (Lines{{"$ dig 5 blast", "cmd"}, {"blast 🪨 Stone @5 with 💣?", "warning"}, {digHint, "dim"}}));
    EXPECT_EQ(plot(5).type, SlotType::obstacle);
    EXPECT_EQ(state().credits, 30);
    EXPECT_EQ(itemCount(state(), "dynamite"), 1);
    EXPECT_EQ(saves, 0);
}

TEST_F(GardenCommandsRun, DigThenYes_Clears)
{
    plot(5) = obstaclePlot("stone");
    state().credits = 30;

    router.run("dig 5", true);
    clearLog();
    router.run("y", true);

    EXPECT_EQ(logged(), (Lines{{"$ y", "cmd"}, {"cleared 🪨 Stone @5 (−28) · 🟫 Loam", "success"}}));
    EXPECT_EQ(saves, 1);
}

TEST_F(GardenCommandsRun, DigThenCancel_LeavesTheStone)
{
    plot(5) = obstaclePlot("stone");
    state().credits = 30;

    router.run("dig 5", true);
    clearLog();
    router.run("cancel", true);
    // Cancelling removes the question itself, so a later confirm finds nothing and the stone and
    // the credits stay as they were.
    router.run("confirm", true);

    EXPECT_EQ(logged(), (Lines{{"$ cancel", "cmd"},
                               {"cancelled", "dim"},
                               {"$ confirm", "cmd"},
                               {"nothing to confirm", "dim"}}));
    EXPECT_EQ(plot(5).type, SlotType::obstacle);
    EXPECT_EQ(state().credits, 30);
    EXPECT_EQ(saves, 0);
}

TEST_F(GardenCommandsRun, DigThenAnotherGardenVerb_DropsTheQuestionSilently)
{
    plot(3) = obstaclePlot("stone");
    state().credits = 30;

    router.run("dig 3", true);
    clearLog();
    // soil changes no plot, yet running it discards the open question, so the y below cannot clear
    // plot 3.
    router.run("soil 1", false);
    clearLog();
    router.run("y", true);

    EXPECT_EQ(logged(), (Lines{{"$ y", "cmd"}, {"nothing to confirm", "dim"}}));
    EXPECT_EQ(plot(3).type, SlotType::obstacle);
}

TEST_F(GardenCommandsRun, DigOfAnotherPlot_ReplacesTheQuestion)
{
    plot(3) = obstaclePlot("stone");
    plot(4) = obstaclePlot("stump");
    // Enough for either obstacle, 28 or 48, so plot 3 stays because its question was replaced and
    // not for lack of credits.
    state().credits = 100;

    router.run("dig 3", true);
    clearLog();
    router.run("dig 4", true);
    router.run("y", true);

    EXPECT_EQ(logged(), (Lines{{"$ dig 4", "cmd"},
                               {"clear ⚠ 🪵 Tree Stump @4 for 48$?", "warning"},
                               {digHint, "dim"},
                               {"$ y", "cmd"},
                               {"cleared 🪵 Tree Stump @4 (−48) · 🟫 Loam", "success"}}));
    EXPECT_EQ(plot(3).type, SlotType::obstacle);
    EXPECT_EQ(plot(4).type, SlotType::empty);
}

TEST_F(GardenCommandsRun, BlastAHiveTwice_LosesTheHive)
{
    plot(5) = obstaclePlot("beehive");
    // The dynamite has to be there before the first line, since a hive blast without it is refused
    // instead of asked.
    bagAdd(state().inventory.items, "dynamite", 1);

    router.run("dig 5 blast", true);
    router.run("dig 5 blast", true);

    EXPECT_EQ(logged(), (Lines{{"$ dig 5 blast", "cmd"},
                               {"blast 🐝 Hive @5 with 💣? the hive is lost", "warning"},
                               {digHint, "dim"},
                               {"$ dig 5 blast", "cmd"},
                               {"blasted 🐝 Hive @5 · −1💣 · hive lost · 🟫 Loam", "success"}}));
    EXPECT_EQ(plot(5).type, SlotType::empty);
    EXPECT_EQ(saves, 1);
}

TEST_F(GardenCommandsRun, Hive_WithoutPlot_SelectsHiveForAClick)
{
    bagAdd(state().inventory.items, "beehive", 1);
    // Starting in another view makes the switch to the garden visible in the check below.
    ctx.view = "kitchen";

    router.run("hive", true);

    EXPECT_EQ(logged(), (Lines{{"$ hive", "cmd"},
                               {"usage: hive <slot>   (or click an empty plot)", "dim"},
                               {"ready to place: 🐝 Hive", "dim"}}));
    EXPECT_EQ(ctx.selectedSeed, "beehive");
    EXPECT_EQ(ctx.view, "garden");
    EXPECT_EQ(saves, 0);
}

} // namespace
} // namespace qm::test
