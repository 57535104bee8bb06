/*
 * Calls the garden command handlers directly, without the router's text parsing, and checks what
 * they log, change and save. Each table row prepares its own GardenDesk, runs one handler and
 * compares the whole log and the save count; tests that need several steps or look into the state
 * use the fixture. The handlers still work through the router, which holds the open dig question
 * between two calls. Time and chance come from the desk's clock and random source, so the tests
 * set the clock or queue draws before the handler that uses them.
 */
#include "commands/garden_commands.h"

#include "config/progression.h"
#include "game/inventory.h"
#include "support/garden_commands_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm::test {
namespace {

using Words = std::vector<std::string>;
using Lines = std::vector<Logged>;

// Runs a handler as the router would after splitting a line, but without the echo, so expected
// logs start with the answer. A braced list passed as words is a temporary that lives until the
// whole call has ended, long enough for the handler to read it.
void call(CommandHandler handler, GardenDesk& desk, const Words& words)
{
    handler(desk.router, CommandArgs{words});
}

void giveItem(GameState& state, std::string_view id, std::int64_t n)
{
    bagAdd(state.inventory.items, id, n);
}

// A plant that has only just gone in: far from ripe.
PlotSlot growingPlot(std::string plantId, std::string moodId = "fresh")
{
    // Soil is fixed to loam, while the mood can be chosen, for instance tired soil for the
    // fertilizer test.
    return plantPlot(std::move(plantId), gardenNow, "loam", std::move(moodId));
}

// Without shooUntil the pest sits undisturbed. A time later than gardenNow means shooing is under
// way, and an earlier one means it has run out while the pest flag is still set.
PlotSlot infested(PlotSlot slot, std::optional<std::int64_t> shooUntil = std::nullopt)
{
    slot.pest = true;
    slot.shooUntil = shooUntil;
    return slot;
}

// One row of a command table: a field, a command, what it answers and whether it saved.
struct CommandCase {
    std::string name;
    // Null leaves the desk as built: an empty field with no tools or stock.
    std::function<void(GardenDesk&)> arrange;
    CommandHandler handler;
    // Only the words after the verb; an empty list stands for the verb typed alone.
    Words args;
    Lines expected;
    // Expected to be 1 even where a command changes several things, and 0 where it refuses, asks
    // or only shows something.
    int saves;
};

void runTable(const std::vector<CommandCase>& cases)
{
    for (const CommandCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Built inside the loop so that no row sees the plots, tools or open question of the row
        // before.
        GardenDesk desk;
        // An empty std::function must not be called, as that throws.
        if (row.arrange) row.arrange(desk);
        call(row.handler, desk, row.args);
        EXPECT_EQ(desk.logged(), row.expected);
        EXPECT_EQ(desk.saves, row.saves);
    }
}

using GardenCommands = GardenCommandsFixture;

// ---------------------------------------------------------------- slot argument

TEST_F(GardenCommands, ParseSlot_ChecksAgainstTheCurrentFieldSize)
{
    // Typed plots count from 1 and the index from 0, so 24 becomes 23, the last plot of the
    // default field.
    EXPECT_EQ(parseSlot(router, "24").index, 23);
    EXPECT_FALSE(parseSlot(router, "24").error.has_value());
    // An optional compares equal to a text only when it holds one, so this also proves that an
    // error was set.
    EXPECT_EQ(parseSlot(router, "25").error, "invalid slot \"25\"");
    EXPECT_EQ(parseSlot(router, "").error, "slot required (1-24)");

    // The limit follows the field as it is at the time of the call: after growing to 32 plots, 32
    // is accepted and the hint names the new range.
    state().slots.resize(32, emptyPlot());
    EXPECT_EQ(parseSlot(router, "32").index, 31);
    EXPECT_EQ(parseSlot(router, "").error, "slot required (1-32)");
}

// ---------------------------------------------------------------- plant

TEST_F(GardenCommands, Plant_Table)
{
    // Builds an arrange function for a given stock. The inner lambda copies n, because it runs
    // later, after the outer call has returned.
    const auto carrots = [](std::int64_t n) {
        return [n](GardenDesk& d) { addStock(d.state(), "carrot", n); };
    };
    // The rows about plots put a crop into stock first, so that the refusal comes from the plot
    // and not from missing stock. The tomato rows show that a locked crop is judged by stock
    // alone: without it the stock error appears, with it the crop is planted.
    runTable({
        {"no crop id answers unknown with empty quotes", nullptr, &cmdPlant, {},
         {{"unknown plant \"\"", "error"}}, 0},
        {"unknown crop keeps the typed spelling", nullptr, &cmdPlant, {"Pumpkinz", "3"},
         {{"unknown plant \"Pumpkinz\"", "error"}}, 0},
        {"no stock", nullptr, &cmdPlant, {"Carrot", "3"},
         {{"no carrot in stock — shop buy carrot (selection kept)", "error"}}, 0},
        {"locked crop without stock is a stock refusal too", nullptr, &cmdPlant, {"tomato"},
         {{"no tomato in stock — shop buy tomato (selection kept)", "error"}}, 0},
        {"typed plot", carrots(2), &cmdPlant, {"carrot", "3"},
         {{"planted 🥕 Carrot @3 (stock ×1) · 🟫🟡 (Tired)", "success"}}, 1},
        {"locked crop in stock still plants", [](GardenDesk& d) { addStock(d.state(), "tomato", 1); }, &cmdPlant,
         {"tomato", "1"}, {{"planted 🍅 Tomato @1 (stock ×0) · 🟫🟡 (Tired)", "success"}}, 1},
        {"first empty plot when none is typed",
         [](GardenDesk& d) {
             // Plot 1 is blocked and plot 2 is growing, so the search for an empty plot has to
             // pass both and settle on plot 3.
             addStock(d.state(), "carrot", 1);
             d.plot(1) = obstaclePlot("stone");
             d.plot(2) = growingPlot("grass");
         },
         &cmdPlant, {"carrot"}, {{"planted 🥕 Carrot @3 (stock ×0) · 🟫🟡 (Tired)", "success"}}, 1},
        {"full field",
         [](GardenDesk& d) {
             // With a crop in stock the command gets as far as looking for a plot, and only the
             // full field can stop it.
             addStock(d.state(), "carrot", 1);
             for (PlotSlot& slot : d.state().slots) slot = obstaclePlot("stone");
         },
         &cmdPlant, {"carrot"}, {{"no empty plots", "error"}}, 0},
        {"plot 0", carrots(1), &cmdPlant, {"carrot", "0"}, {{"invalid slot \"0\"", "error"}}, 0},
        {"plot past the field", carrots(1), &cmdPlant, {"carrot", "25"}, {{"invalid slot \"25\"", "error"}}, 0},
        {"blocked plot", [](GardenDesk& d) { addStock(d.state(), "carrot", 1); d.plot(2) = obstaclePlot("stone"); },
         &cmdPlant, {"carrot", "2"}, {{"slot 2 blocked", "error"}}, 0},
        {"occupied plot", [](GardenDesk& d) { addStock(d.state(), "carrot", 1); d.plot(2) = growingPlot("grass"); },
         &cmdPlant, {"carrot", "2"}, {{"slot 2 occupied", "error"}}, 0},
    });
}

TEST_F(GardenCommands, Plant_Success_PlantsAtNowAndTakesOneFromStock)
{
    addStock(state(), "carrot", 2);
    // Moved away from gardenNow so that plantedAt shows the time of the command and not the time
    // the desk was set up.
    clock.set(gardenNow + 5000);
    call(&cmdPlant, *this, {"carrot", "3"});

    const PlotSlot& slot = plot(3);
    EXPECT_EQ(slot.type, SlotType::plant);
    EXPECT_EQ(slot.plantId, "carrot");
    EXPECT_EQ(slot.plantedAt, gardenNow + 5000);
    // Planting wears the soil at once: the plot was fresh before and is tired as soon as the crop
    // is in.
    EXPECT_EQ(slot.moodId, "tired");
    EXPECT_EQ(stockCount(state(), "carrot"), 1);
    EXPECT_EQ(ctx.selectedSeed, "carrot");
}

TEST_F(GardenCommands, Plant_WithoutStock_SelectsTheCropAnyway)
{
    ctx.selectedSeed = "grass";
    // The typed capital is folded to the crop's id before selecting, and the selection happens
    // even though the stock check then refuses.
    call(&cmdPlant, *this, {"Carrot", "3"});
    EXPECT_EQ(ctx.selectedSeed, "carrot");
    EXPECT_EQ(plot(3).type, SlotType::empty);
}

TEST_F(GardenCommands, Plant_RefusedOnOccupiedPlot_SelectionStillMadeStockKept)
{
    addStock(state(), "carrot", 1);
    plot(2) = growingPlot("grass");
    // The order shows here: the crop is selected first, then the plot is checked, and stock is
    // taken only once planting succeeds. A refusal therefore changes the selection and nothing
    // else.
    call(&cmdPlant, *this, {"carrot", "2"});
    EXPECT_EQ(ctx.selectedSeed, "carrot");
    EXPECT_EQ(stockCount(state(), "carrot"), 1);
    EXPECT_EQ(plot(2).plantId, "grass");
}

TEST_F(GardenCommands, Plant_UnknownCrop_LeavesSelectionAlone)
{
    ctx.selectedSeed = "grass";
    // A name that matches no crop stops the command before it selects anything, so the earlier
    // choice stays.
    call(&cmdPlant, *this, {"pumpkinz"});
    EXPECT_EQ(ctx.selectedSeed, "grass");
}

TEST_F(GardenCommands, Plant_HiveWords_PlaceAHiveLikeTheHiveCommand)
{
    // The words are matched without regard to case, as Beehive shows. The loop variable is a
    // std::string built from each literal, as SCOPED_TRACE and the word list can both use it.
    for (const std::string word : {"hive", "Beehive", "ul"}) {
        SCOPED_TRACE(word);
        // The placed hive would occupy plot 4 for the next word, so each word gets its own desk.
        GardenDesk desk;
        giveItem(desk.state(), "beehive", 1);
        call(&cmdPlant, desk, {word, "4"});
        EXPECT_EQ(desk.logged(), (Lines{{"placed 🐝 Hive @4 (hives ×0)", "success"}}));
        EXPECT_EQ(desk.plot(4).type, SlotType::obstacle);
        EXPECT_EQ(desk.plot(4).obstacleId, "beehive");
        EXPECT_EQ(desk.ctx.selectedSeed, "beehive");
        EXPECT_EQ(desk.saves, 1);
    }
}

TEST_F(GardenCommands, Plant_HiveWordAlone_AsksWhereLikeHiveAlone)
{
    giveItem(state(), "beehive", 1);
    // With no plot given, the hive word leads to the same two lines as the hive command, not to
    // the search for the first empty plot that a crop would get.
    call(&cmdPlant, *this, {"hive"});
    EXPECT_EQ(logged(), (Lines{{"usage: hive <slot>   (or click an empty plot)", "dim"},
                               {"ready to place: 🐝 Hive", "dim"}}));
}

// ---------------------------------------------------------------- water

TEST_F(GardenCommands, Water_Table)
{
    // Without a plot, unsuitable plants are passed over and one warning answers for the whole
    // field, here for a ripe and an infested plot. With a plot, the answer names the reason, such
    // as empty or ready. The word all is no shortcut: it is read as a plot and refused.
    runTable({
        {"nothing growing", [](GardenDesk& d) { d.plot(1) = plantPlot("carrot"); d.plot(2) = infested(growingPlot("carrot")); },
         &cmdWater, {}, {{"nothing to water", "warning"}}, 0},
        {"plot 0", nullptr, &cmdWater, {"0"}, {{"invalid slot \"0\"", "error"}}, 0},
        {"the word all is not a plot", nullptr, &cmdWater, {"all"}, {{"invalid slot \"all\"", "error"}}, 0},
        {"typed empty plot", nullptr, &cmdWater, {"2"}, {{"slot 2 empty", "error"}}, 0},
        {"typed ripe plot", [](GardenDesk& d) { d.plot(2) = plantPlot("carrot"); }, &cmdWater, {"2"},
         {{"slot 2 ready — harvest", "warning"}}, 0},
        {"no charges", [](GardenDesk& d) { d.plot(1) = growingPlot("carrot"); }, &cmdWater, {},
         {{"no water charges — tools buy watercan", "error"}}, 0},
        {"typed plot",
         [](GardenDesk& d) {
             // A first watering counts as 1 of the 4 the carrot can take, hence (1/4) in the
             // answer.
             d.plot(5) = growingPlot("carrot");
             giveItem(d.state(), "watercan", 1);
         },
         &cmdWater, {"5"}, {{"watered 🥕 @5 (1/4) · −1💧", "success"}}, 1},
    });
}

TEST_F(GardenCommands, Water_All_SkipsRipeInfestedAndEmptyPlotsAndAdvancesWaterQuest)
{
    plot(1) = growingPlot("carrot");
    plot(2) = plantPlot("carrot");
    plot(3) = infested(growingPlot("carrot"));
    plot(4) = growingPlot("grass");
    // More charges than plants that can be watered: two are used and 3 are left, so the skipped
    // plots cost nothing.
    giveItem(state(), "watercan", 5);
    // The quest moves by the number of plots watered and reports once at the end, so two plots
    // give a single line with 2/3.
    giveQuest("water", 3);

    call(&cmdWater, *this, {});

    EXPECT_EQ(logged(), (Lines{{"watered 🥕 @1 (1/4) · −1💧", "success"},
                               {"watered 🌱 @4 (1/4) · −1💧", "success"},
                               {"quest 2/3: the quest", "dim"}}));
    EXPECT_EQ(plot(1).waters, 1);
    EXPECT_EQ(plot(3).waters, 0);
    EXPECT_EQ(state().stats.watered, 2);
    EXPECT_EQ(itemCount(state(), "watercan"), 3);
    EXPECT_EQ(saves, 1);
}

TEST_F(GardenCommands, Water_RunsOutOfCharges_WatersWhatItCanAndSavesOnce)
{
    plot(1) = growingPlot("carrot");
    plot(2) = growingPlot("carrot");
    plot(3) = growingPlot("carrot");
    // Two charges for three thirsty plots. Plots are served in ascending order, so plot 3 goes
    // without and its refusal is logged before the quest line, which counts the 2 that worked.
    giveItem(state(), "watercan", 2);
    giveQuest("water", 5);

    call(&cmdWater, *this, {});

    EXPECT_EQ(logged(), (Lines{{"watered 🥕 @1 (1/4) · −1💧", "success"},
                               {"watered 🥕 @2 (1/4) · −1💧", "success"},
                               {"no water charges — tools buy watercan", "error"},
                               {"quest 2/5: the quest", "dim"}}));
    EXPECT_EQ(plot(3).waters, 0);
    EXPECT_EQ(saves, 1);
}

TEST_F(GardenCommands, Water_NothingWatered_LeavesQuestAlone)
{
    plot(2) = plantPlot("carrot");
    giveQuest("water", 3);
    // The plot is ripe, so the command only warns. The quest is advanced by successful waterings,
    // and with none its progress remains 0.
    call(&cmdWater, *this, {"2"});
    EXPECT_EQ(state().quest->progress, 0);
}

// ---------------------------------------------------------------- fert

TEST_F(GardenCommands, Fert_Table)
{
    // Unlike water, fert has no whole-field form: typed alone it answers with its usage, and all
    // is refused as a plot.
    runTable({
        {"no plot", nullptr, &cmdFert, {}, {{"usage: fert <slot>", "error"}}, 0},
        {"the word all", nullptr, &cmdFert, {"all"}, {{"invalid slot \"all\"", "error"}}, 0},
        {"no fertiliser", [](GardenDesk& d) { d.plot(1) = growingPlot("carrot"); }, &cmdFert, {"1"},
         {{"no fertilizer — tools buy fertilizer", "error"}}, 0},
        {"tired soil perks up",
         [](GardenDesk& d) {
             // Starts tired so that the mood change shows: one dose lifts it to fresh and the
             // answer names the new mood.
             d.plot(1) = growingPlot("carrot", "tired");
             giveItem(d.state(), "fertilizer", 1);
         },
         &cmdFert, {"1"}, {{"fertilized 🥕 @1 · −1🧴 · soil → 🟢 Fresh", "success"}}, 1},
    });
}

// ---------------------------------------------------------------- spray

TEST_F(GardenCommands, Spray_Table)
{
    // The same finding has two weights: a sweep over a field without pests ends in a warning,
    // while naming a plot that has none is an error.
    runTable({
        {"no pests anywhere", [](GardenDesk& d) { d.plot(1) = growingPlot("carrot"); }, &cmdSpray, {},
         {{"no pests", "warning"}}, 0},
        {"typed plot without pests", [](GardenDesk& d) { d.plot(1) = growingPlot("carrot"); }, &cmdSpray, {"1"},
         {{"slot 1 has no pests", "error"}}, 0},
        {"typed plot past the field", nullptr, &cmdSpray, {"99"}, {{"invalid slot \"99\"", "error"}}, 0},
        {"typed infested plot",
         [](GardenDesk& d) {
             d.plot(7) = infested(growingPlot("carrot"));
             giveItem(d.state(), "pesticide", 1);
         },
         &cmdSpray, {"7"}, {{"sprayed 🥕 @7 · pests gone · −1🧪", "success"}}, 1},
    });
}

TEST_F(GardenCommands, Spray_TwoInfestedOnePesticide_OneSuccessOneErrorCountsOneSavesOnce)
{
    plot(2) = infested(growingPlot("carrot"));
    // This plant is ripe, and the sweep still tries it, so pests are treated whether or not the
    // plant has finished growing.
    plot(5) = infested(plantPlot("grass"));
    giveItem(state(), "pesticide", 1);

    call(&cmdSpray, *this, {});

    EXPECT_EQ(logged(), (Lines{{"sprayed 🥕 @2 · pests gone · −1🧪", "success"},
                               {"no pesticide — tools buy pesticide", "error"}}));
    EXPECT_FALSE(plot(2).pest);
    EXPECT_TRUE(plot(5).pest);
    // Only the plot that was really sprayed counts; the refused one adds nothing.
    EXPECT_EQ(state().stats.pestsCleared, 1);
    EXPECT_EQ(saves, 1);
}

TEST_F(GardenCommands, Spray_AllRefused_NoSaveNoCount)
{
    plot(2) = infested(growingPlot("carrot"));
    // With no pesticide at all the sweep changes nothing, so neither the counter nor the save is
    // touched.
    call(&cmdSpray, *this, {});
    EXPECT_EQ(logged(), (Lines{{"no pesticide — tools buy pesticide", "error"}}));
    EXPECT_EQ(state().stats.pestsCleared, 0);
    EXPECT_EQ(saves, 0);
}

// ---------------------------------------------------------------- shoo

TEST_F(GardenCommands, Shoo_All_SkipsPlotsAlreadyBeingShooed)
{
    // Still 600000 ms to go, so the sweep must leave its end time alone instead of starting the 20
    // minutes again.
    plot(1) = infested(growingPlot("carrot"), gardenNow + 600000);
    plot(2) = infested(growingPlot("carrot"));
    plot(3) = infested(growingPlot("grass"), gardenNow - 1); // ran out, not yet settled
    plot(4) = infested(plantPlot("grass"));

    call(&cmdShoo, *this, {});

    EXPECT_EQ(logged(), (Lines{{"shooing 🐛 @2 by hand · 20m · harvest −1", "success"},
                               {"shooing 🐛 @4 by hand · 20m · harvest −1", "success"}}));
    // Shooing takes 1200000 ms, the 20m of the log line, counted from the time of the command.
    EXPECT_EQ(plot(2).shooUntil, gardenNow + 1200000);
    EXPECT_EQ(plot(4).shooUntil, gardenNow + 1200000);
    EXPECT_EQ(plot(1).shooUntil, gardenNow + 600000);
    // The expired shoo is skipped, not restarted, and the command does not settle it either: the
    // pest flag remains.
    EXPECT_TRUE(plot(3).pest);
    // Starting to shoo is no cleared pest yet, so the counter stays at 0 although the command
    // saves.
    EXPECT_EQ(state().stats.pestsCleared, 0);
    EXPECT_EQ(saves, 1);
}

TEST_F(GardenCommands, Shoo_Table)
{
    // A shoo that is already running is passed over in a sweep, which then finds no pests, but is
    // an error when its plot is named. The time left is worked out from the clock: 600000 ms ahead
    // reads as 10m.
    runTable({
        {"only running shoos", [](GardenDesk& d) { d.plot(1) = infested(growingPlot("carrot"), gardenNow + 600000); },
         &cmdShoo, {}, {{"no pests", "warning"}}, 0},
        {"typed plot already shooing",
         [](GardenDesk& d) { d.plot(1) = infested(growingPlot("carrot"), gardenNow + 600000); }, &cmdShoo, {"1"},
         {{"already shooing @1 · 10m left", "error"}}, 0},
        {"typed empty plot", nullptr, &cmdShoo, {"3"}, {{"slot 3 empty", "error"}}, 0},
        {"typed plot", [](GardenDesk& d) { d.plot(3) = infested(growingPlot("carrot")); }, &cmdShoo, {"3"},
         {{"shooing 🐛 @3 by hand · 20m · harvest −1", "success"}}, 1},
    });
}

// ---------------------------------------------------------------- harvest

constexpr auto carrotLine = "harvest 🥕 ×3 → stock · +1xp · 🟫 Loam · 🟢 Fresh · plant again or sell @2$";
// Like carrotLine, this holds for a ripe plant on a default plot and an ordinary draw: grass gives
// 2 pieces and carrots give 3.
constexpr auto grassLine = "harvest 🌱 ×2 → stock · +1xp · 🟫 Loam · 🟢 Fresh · plant again or sell @1$";

TEST_F(GardenCommands, Harvest_All_TakesEveryRipePlantAndReportsQuest)
{
    plot(1) = plantPlot("carrot");
    plot(2) = growingPlot("carrot");
    plot(3) = infested(plantPlot("carrot"));
    plot(4) = plantPlot("grass");
    giveQuest("harvest_any", 5);
    // One draw for each plant that will be taken, plots 1 and 4. The growing plot and the infested
    // one use none.
    random.queueDouble(0.5);
    random.queueDouble(0.5);

    cmdHarvest(router, {});

    EXPECT_EQ(logged(), (Lines{{carrotLine, "success"},
                               {"slot 3 infested — spray or shoo before harvest", "warning"},
                               {grassLine, "success"},
                               {"quest 2/5: the quest", "dim"}}));
    EXPECT_EQ(stockCount(state(), "carrot"), 3);
    EXPECT_EQ(stockCount(state(), "grass"), 2);
    EXPECT_EQ(plot(1).type, SlotType::empty);
    EXPECT_EQ(plot(2).type, SlotType::plant);
    EXPECT_EQ(plot(3).type, SlotType::plant);
    // Counts plants, so it is 2 although 3 carrots and 2 grass went into stock.
    EXPECT_EQ(state().harvested, 2);
    EXPECT_EQ(saves, 1);
    // Both queued draws were used, which shows that each harvested plant made its own bumper roll.
    EXPECT_TRUE(random.drained());
}

TEST_F(GardenCommands, Harvest_OnePlot_LeavesTheOthers)
{
    plot(1) = plantPlot("carrot");
    plot(4) = plantPlot("grass");
    // One plant is taken, so one draw is enough; the ripe carrot on plot 1 is left standing.
    random.queueDouble(0.5);

    const Words words{"4"};
    cmdHarvest(router, CommandArgs{words});

    EXPECT_EQ(logged(), (Lines{{grassLine, "success"}}));
    EXPECT_EQ(plot(1).type, SlotType::plant);
    EXPECT_EQ(saves, 1);
}

TEST_F(GardenCommands, Harvest_Table)
{
    // Nothing is harvested in these rows, so no draw is queued. A named plot that is empty gets
    // the same warning as one still growing, while a ripe plant with pests gets its own.
    runTable({
        {"nothing ripe", [](GardenDesk& d) { d.plot(1) = growingPlot("carrot"); }, &cmdHarvest, {},
         {{"nothing ready", "warning"}}, 0},
        {"typed growing plot", [](GardenDesk& d) { d.plot(2) = growingPlot("carrot"); }, &cmdHarvest, {"2"},
         {{"slot 2 not ready", "warning"}}, 0},
        {"typed empty plot", nullptr, &cmdHarvest, {"2"}, {{"slot 2 not ready", "warning"}}, 0},
        {"typed infested plot", [](GardenDesk& d) { d.plot(2) = infested(plantPlot("carrot")); }, &cmdHarvest, {"2"},
         {{"slot 2 infested — spray or shoo before harvest", "warning"}}, 0},
        {"typed word", nullptr, &cmdHarvest, {"x"}, {{"invalid slot \"x\"", "error"}}, 0},
        {"only infested ripe plots",
         [](GardenDesk& d) {
             // The infested plant is ripe, so the sweep finds it and warns, but takes nothing. The
             // quest therefore gets no progress line and nothing is saved.
             d.plot(1) = infested(plantPlot("carrot"));
             d.giveQuest("harvest_any", 2);
         },
         &cmdHarvest, {}, {{"slot 1 infested — spray or shoo before harvest", "warning"}}, 0},
    });
}

TEST_F(GardenCommands, Harvest_CrossesALevel_LogsLevelUpAfterTheHarvestLine)
{
    // One point below the entry of the table for level 2. The harvest brings 1 xp, which lands
    // exactly on the threshold, so reaching it is enough to level up.
    state().farmXp = farmerXpTable()[2] - 1;
    plot(1) = plantPlot("carrot");
    random.queueDouble(0.5);

    cmdHarvest(router, {});

    EXPECT_EQ(logged(), (Lines{{carrotLine, "success"},
                               {"★ farmer level 2! check the shop for new crops", "warning"}}));
}

TEST_F(GardenCommands, Harvest_CompletesQuest_PaysAndStartsTheWait)
{
    plot(1) = plantPlot("carrot");
    // A target of 1 is met by the one plant below, so completion, payment and the wait for the
    // next quest all fall within one command.
    giveQuest("harvest", 1, "carrot");
    random.queueDouble(0.5);

    cmdHarvest(router, {});

    EXPECT_EQ(logged(), (Lines{{carrotLine, "success"},
                               {"quest complete: the quest · +10$ · +5xp", "success"},
                               {"next quest in 5m", "system"}}));
    // The whole balance is the quest reward of 10, since harvesting puts crops into stock and pays
    // nothing.
    EXPECT_EQ(state().credits, 10);
    // The finished quest is removed at once; until the wait is over there is none to advance.
    EXPECT_FALSE(state().quest.has_value());
    EXPECT_EQ(saves, 1);
}

TEST_F(GardenCommands, Harvest_BumperDraw_DoublesAndWarns)
{
    plot(1) = plantPlot("carrot");
    // A draw of 0.0 is a bumper while 0.5 is not. It doubles the carrots from 3 to 6 and turns the
    // line into a warning, but the xp stays at 1.
    random.queueDouble(0.0);

    cmdHarvest(router, {});

    EXPECT_EQ(logged(),
              (Lines{{"harvest 🥕 ×6 → stock CRIT! · +1xp · 🟫 Loam · 🟢 Fresh · plant again or sell @2$", "warning"}}));
    EXPECT_EQ(stockCount(state(), "carrot"), 6);
}

// ---------------------------------------------------------------- dig

TEST_F(GardenCommands, Dig_Table)
{
    const auto hiveOn5 = [](GardenDesk& d) { d.plot(5) = obstaclePlot("beehive"); };
    // A hive is special: without the blast word it is refused, and with it the dynamite is checked
    // before asking. For other obstacles the question comes first, so the stump row asks although
    // the bag is empty. Both blast and dynamite are accepted as the second word, in lower case
    // only. An unknown obstacle takes the name and price of stone.
    runTable({
        {"no plot", nullptr, &cmdDig, {}, {{"usage: dig <slot>   or   dig <slot> blast", "error"}}, 0},
        {"bad plot", nullptr, &cmdDig, {"-1"}, {{"invalid slot \"-1\"", "error"}}, 0},
        {"no obstacle", [](GardenDesk& d) { d.plot(5) = growingPlot("carrot"); }, &cmdDig, {"5"},
         {{"slot 5 has no obstacle", "error"}}, 0},
        {"hive without blast", hiveOn5, &cmdDig, {"5"},
         {{"slot 5 is a hive — dig won't work. blast it (the hive is lost)", "error"}}, 0},
        {"blast word is case-sensitive", hiveOn5, &cmdDig, {"5", "BLAST"},
         {{"slot 5 is a hive — dig won't work. blast it (the hive is lost)", "error"}}, 0},
        {"hive blast without dynamite", hiveOn5, &cmdDig, {"5", "blast"}, {{"no blast charges", "error"}}, 0},
        {"stone asks with its cost", [](GardenDesk& d) { d.plot(5) = obstaclePlot("stone"); }, &cmdDig, {"5"},
         {{"clear ⚠ 🪨 Stone @5 for 28$?", "warning"},
          {"click obstacle again · or type confirm (y) · cancel to abort", "dim"}},
         0},
        {"a stump blast asks before any charge check", [](GardenDesk& d) { d.plot(5) = obstaclePlot("stump"); },
         &cmdDig, {"5", "dynamite"},
         {{"blast 🪵 Tree Stump @5 with 💣?", "warning"},
          {"click obstacle again · or type confirm (y) · cancel to abort", "dim"}},
         0},
        {"hive blast asks",
         [](GardenDesk& d) {
             d.plot(5) = obstaclePlot("beehive");
             // The hive question is put only when a charge is at hand, so the bag has to be filled
             // first.
             giveItem(d.state(), "dynamite", 1);
         },
         &cmdDig, {"5", "blast"},
         {{"blast 🐝 Hive @5 with 💣? the hive is lost", "warning"},
          {"click obstacle again · or type confirm (y) · cancel to abort", "dim"}},
         0},
        {"unknown obstacle reads as stone", [](GardenDesk& d) { d.plot(5) = obstaclePlot("boulderx"); }, &cmdDig,
         {"5"},
         {{"clear ⚠ 🪨 Stone @5 for 28$?", "warning"},
          {"click obstacle again · or type confirm (y) · cancel to abort", "dim"}},
         0},
    });
}

TEST_F(GardenCommands, Dig_AskOnly_ChangesNothingAndLeavesAQuestion)
{
    plot(5) = obstaclePlot("stone");
    state().credits = 100;
    // A full copy, so the comparison below catches any change to the state, not just to plot 5 or
    // the credits.
    const GameState before = state();

    call(&cmdDig, *this, {"5"});

    EXPECT_EQ(state(), before);
    // ASSERT leaves the test here if there is no question; the lines after it would otherwise read
    // an empty optional.
    ASSERT_TRUE(router.pendingConfirm().has_value());
    EXPECT_EQ(router.pendingConfirm()->kind, "dig");
    // The question stores the index counted from 0, so the typed plot 5 is kept as 4.
    EXPECT_EQ(router.pendingConfirm()->slot, 4);
    EXPECT_FALSE(router.pendingConfirm()->blast);
}

TEST_F(GardenCommands, Dig_Twice_ClearsWithNowOfTheConfirmation)
{
    // Starts on tired soil so that the reset to fresh by clearing can be seen.
    plot(5) = obstaclePlot("stone", "loam", "tired");
    state().credits = 100;

    call(&cmdDig, *this, {"5"});
    clearLog();
    // Time passes between question and confirmation. The new mood time must be the later one,
    // which shows that the work is done on the second call and not prepared on the first.
    clock.set(gardenNow + 42000);
    call(&cmdDig, *this, {"5"});

    EXPECT_EQ(logged(), (Lines{{"cleared 🪨 Stone @5 (−28) · 🟫 Loam", "success"}}));
    EXPECT_EQ(plot(5).type, SlotType::empty);
    EXPECT_EQ(plot(5).moodId, "fresh");
    EXPECT_EQ(plot(5).moodAt, gardenNow + 42000);
    // 100 less the price of 28, taken once for the two calls.
    EXPECT_EQ(state().credits, 72);
    EXPECT_EQ(state().dug, 1);
    EXPECT_FALSE(router.pendingConfirm().has_value());
    EXPECT_EQ(saves, 1);
}

TEST_F(GardenCommands, Dig_ThenDigBlast_AsksAgainAboutBlasting)
{
    plot(5) = obstaclePlot("stone");
    state().credits = 100;

    call(&cmdDig, *this, {"5"});
    clearLog();
    // A repeated dig counts as confirmation only if plot and method both match. Here the method
    // differs, so the stone stays, the credits stay, and the open question now carries the blast
    // flag.
    call(&cmdDig, *this, {"5", "blast"});

    EXPECT_EQ(logged(), (Lines{{"blast 🪨 Stone @5 with 💣?", "warning"},
                               {"click obstacle again · or type confirm (y) · cancel to abort", "dim"}}));
    EXPECT_EQ(plot(5).type, SlotType::obstacle);
    EXPECT_EQ(state().credits, 100);
    ASSERT_TRUE(router.pendingConfirm().has_value());
    EXPECT_TRUE(router.pendingConfirm()->blast);
    EXPECT_EQ(saves, 0);
}

TEST_F(GardenCommands, Dig_AnotherPlot_ReplacesTheQuestionSilently)
{
    plot(3) = obstaclePlot("stone");
    plot(4) = obstaclePlot("weed");

    call(&cmdDig, *this, {"3"});
    clearLog();
    // Another plot replaces the open question without a word about the old one. Asking needs no
    // credits, as none are given here.
    call(&cmdDig, *this, {"4"});

    EXPECT_EQ(logged(), (Lines{{"clear ⚠ 🌿 Wild Weeds @4 for 10$?", "warning"},
                               {"click obstacle again · or type confirm (y) · cancel to abort", "dim"}}));
    ASSERT_TRUE(router.pendingConfirm().has_value());
    // Index 3 is the typed plot 4, so the question about plot 3, index 2, is gone.
    EXPECT_EQ(router.pendingConfirm()->slot, 3);
}

TEST_F(GardenCommands, Dig_ConfirmedWithoutCredits_RefusesWithoutSave)
{
    plot(5) = obstaclePlot("stone");
    // Less than the price of 28. The first call asks all the same; the balance is checked on
    // confirmation.
    state().credits = 5;

    call(&cmdDig, *this, {"5"});
    clearLog();
    call(&cmdDig, *this, {"5"});

    EXPECT_EQ(logged(), (Lines{{"need 28$ (have 5$)", "error"}}));
    EXPECT_EQ(plot(5).type, SlotType::obstacle);
    // A refused confirmation uses up the question too, so a third call would have to ask again.
    EXPECT_FALSE(router.pendingConfirm().has_value());
    EXPECT_EQ(saves, 0);
}

TEST_F(GardenCommands, Dig_ConfirmedStoneBlastWithoutDynamite_RefusesWithoutSave)
{
    plot(5) = obstaclePlot("stone");

    call(&cmdDig, *this, {"5", "blast"});
    clearLog();
    // The stone was asked about without looking for dynamite, so the missing charge comes to light
    // only now, on the confirming call.
    call(&cmdDig, *this, {"5", "blast"});

    EXPECT_EQ(logged(), (Lines{{"no blast charges", "error"}}));
    EXPECT_EQ(plot(5).type, SlotType::obstacle);
    EXPECT_EQ(saves, 0);
}

TEST_F(GardenCommands, Dig_ClearedStone_AdvancesDigQuest)
{
    plot(3) = obstaclePlot("stone");
    plot(4) = obstaclePlot("stone");
    plot(5) = obstaclePlot("stone");
    state().credits = 100;
    // The quest moves when the stone is gone and not when the question is put, so after both calls
    // its progress is 1 of 2.
    giveQuest("dig", 2);

    call(&cmdDig, *this, {"5"});
    clearLog();
    call(&cmdDig, *this, {"5"});

    EXPECT_EQ(logged(), (Lines{{"cleared 🪨 Stone @5 (−28) · 🟫 Loam", "success"}, {"quest 1/2: the quest", "dim"}}));
    EXPECT_EQ(state().quest->progress, 1);
}

TEST_F(GardenCommands, Dig_BlastedHive_IsNoDigForQuestOrCount)
{
    plot(3) = obstaclePlot("stone");
    plot(4) = obstaclePlot("stone");
    plot(5) = obstaclePlot("beehive");
    // Two charges, of which the blast uses one. The count of 1 at the end shows that the question
    // did not take the other.
    giveItem(state(), "dynamite", 2);
    giveQuest("dig", 2);

    call(&cmdDig, *this, {"5", "blast"});
    clearLog();
    call(&cmdDig, *this, {"5", "blast"});

    EXPECT_EQ(logged(), (Lines{{"blasted 🐝 Hive @5 · −1💣 · hive lost · 🟫 Loam", "success"}}));
    EXPECT_EQ(plot(5).type, SlotType::empty);
    // Blasting leaves the soil tired, while digging leaves it fresh.
    EXPECT_EQ(plot(5).moodId, "tired");
    EXPECT_EQ(itemCount(state(), "dynamite"), 1);
    // Losing a hive is not digging: neither the dug counter nor the quest moves, although the plot
    // is cleared and the game is saved.
    EXPECT_EQ(state().dug, 0);
    EXPECT_EQ(state().quest->progress, 0);
    EXPECT_EQ(saves, 1);
}

TEST_F(GardenCommands, Dig_BlastedStone_TurnsTheSoilAndCounts)
{
    plot(5) = obstaclePlot("stone");
    giveItem(state(), "dynamite", 1);

    call(&cmdDig, *this, {"5", "dynamite"});
    clearLog();
    random.queueDouble(0.0); // the first soil of the weighted pick
    call(&cmdDig, *this, {"5", "dynamite"});

    EXPECT_EQ(logged(), (Lines{{"blasted 🪨 Stone @5 · −1💣 · revealed 🟫 Loam", "success"}}));
    // The blast draws a new soil for the plot, which the log calls revealed. A blasted hive gets
    // no such wording.
    EXPECT_EQ(plot(5).soilId, "loam");
    EXPECT_EQ(plot(5).type, SlotType::empty);
    EXPECT_EQ(plot(5).moodId, "tired");
    EXPECT_EQ(itemCount(state(), "dynamite"), 0);
    // Unlike the hive, a blasted stone counts as dug, the same as one cleared for credits.
    EXPECT_EQ(state().dug, 1);
    EXPECT_EQ(saves, 1);
}

TEST_F(GardenCommands, Dig_CancelDropsTheQuestion)
{
    plot(5) = obstaclePlot("stone");
    state().credits = 100;

    call(&cmdDig, *this, {"5"});
    // Goes straight to the router, because the question is kept there and not in the command.
    router.cancelPending();
    clearLog();
    call(&cmdDig, *this, {"5"});

    // Asked afresh, not cleared.
    EXPECT_EQ(logged().front(), (Logged{"clear ⚠ 🪨 Stone @5 for 28$?", "warning"}));
    EXPECT_EQ(plot(5).type, SlotType::obstacle);
    EXPECT_EQ(state().credits, 100);
}

// ---------------------------------------------------------------- hive

TEST_F(GardenCommands, Hive_Table)
{
    const auto oneHive = [](GardenDesk& d) { giveItem(d.state(), "beehive", 1); };
    // The rows about plots hold a hive first, so the refusal comes from the plot. Typed alone, the
    // command answers in the dim style of a hint and saves nothing, because choosing a hive does
    // not place it.
    runTable({
        {"no hive in tools", nullptr, &cmdHive, {"4"}, {{"no hive in tools — tools buy beehive", "error"}}, 0},
        {"no plot", oneHive, &cmdHive, {},
         {{"usage: hive <slot>   (or click an empty plot)", "dim"}, {"ready to place: 🐝 Hive", "dim"}}, 0},
        {"bad plot", oneHive, &cmdHive, {"33"}, {{"invalid slot \"33\"", "error"}}, 0},
        {"occupied plot", [](GardenDesk& d) { giveItem(d.state(), "beehive", 1); d.plot(4) = growingPlot("carrot"); },
         &cmdHive, {"4"}, {{"slot 4 occupied", "error"}}, 0},
        {"blocked plot", [](GardenDesk& d) { giveItem(d.state(), "beehive", 1); d.plot(4) = obstaclePlot("weed"); },
         &cmdHive, {"4"}, {{"slot 4 blocked", "error"}}, 0},
        {"placed", [](GardenDesk& d) { giveItem(d.state(), "beehive", 2); }, &cmdHive, {"4"},
         {{"placed 🐝 Hive @4 (hives ×1)", "success"}}, 1},
    });
}

TEST_F(GardenCommands, Hive_InHand_SelectsItAndShowsTheGarden)
{
    giveItem(state(), "beehive", 1);
    ctx.view = "shop";
    // Shop view and a carrot in hand give both values something to change from, so the checks
    // below cannot pass by default.
    ctx.selectedSeed = "carrot";

    call(&cmdHive, *this, {});

    EXPECT_EQ(ctx.selectedSeed, "beehive");
    EXPECT_EQ(ctx.view, "garden");
    // Selecting does not spend the hive; it leaves the bag when it is placed.
    EXPECT_EQ(itemCount(state(), "beehive"), 1);
    EXPECT_EQ(saves, 0);
}

TEST_F(GardenCommands, Hive_NoneInHand_KeepsSelectionAndView)
{
    ctx.view = "shop";
    ctx.selectedSeed = "carrot";

    // The bag is checked before anything else happens, so without a hive even a valid plot leaves
    // selection and view untouched.
    call(&cmdHive, *this, {"4"});

    EXPECT_EQ(ctx.selectedSeed, "carrot");
    EXPECT_EQ(ctx.view, "shop");
}

TEST_F(GardenCommands, Hive_Placed_KeepsTheSoilOfThePlot)
{
    giveItem(state(), "beehive", 1);
    // Soil and mood differ from the default loam and fresh, so a placement that built a new plot
    // instead of changing this one would fail the checks.
    plot(4) = emptyPlot("clay", "tired", 77);

    call(&cmdHive, *this, {"4"});

    EXPECT_EQ(plot(4).type, SlotType::obstacle);
    EXPECT_EQ(plot(4).obstacleId, "beehive");
    EXPECT_EQ(plot(4).soilId, "clay");
    EXPECT_EQ(plot(4).moodId, "tired");
    EXPECT_EQ(itemCount(state(), "beehive"), 0);
}

// ---------------------------------------------------------------- soil

TEST_F(GardenCommands, Soil_OnlyLoam_ListsOneSoilAndTheMoodsThatOccur)
{
    // Two of the 24 plots become tired, leaving 22 fresh. Soils and moods that do not occur get no
    // line, and short names are still padded to ten letters.
    plot(2).moodId = "tired";
    plot(9).moodId = "tired";

    call(&cmdSoil, *this, {});

    EXPECT_EQ(logged(), (Lines{{"── field soils ──", "system"},
                               {"  🟫 Loam       ×24", "dim"},
                               {"moods:", "dim"},
                               {"  🟢 Fresh      ×22", "dim"},
                               {"  🟡 Tired      ×2", "dim"},
                               {"tip: soil <slot> · help soil", "dim"}}));
    EXPECT_EQ(saves, 0);
}

TEST_F(GardenCommands, Soil_MixedField_SortsByIdAndReadsUnknownsAsLoamAndFresh)
{
    // Six plots keep the count easy to follow. Loam reaches 3 from plots 4, 5 and 6, as the
    // unknown mud reads as loam; Fresh reaches 3 from plots 3, 4 and 6, as the unknown grumpy
    // reads as fresh. Plots under an obstacle or a crop are counted too.
    state().slots.resize(6);
    plot(1) = emptyPlot("sand", "exhausted");
    plot(2) = emptyPlot("clay", "blessed");
    plot(3) = emptyPlot("rich", "fresh");
    plot(4) = emptyPlot("mud", "grumpy");
    plot(5) = obstaclePlot("stone", "loam", "tired");
    plot(6) = growingPlot("carrot");

    call(&cmdSoil, *this, {});

    EXPECT_EQ(logged(), (Lines{{"── field soils ──", "system"},
                               {"  🧱 Clay       ×1", "dim"},
                               {"  🟫 Loam       ×3", "dim"},
                               {"  💚 Rich earth ×1", "dim"},
                               {"  🟨 Sand       ×1", "dim"},
                               {"moods:", "dim"},
                               {"  ✨ Blessed    ×1", "dim"},
                               {"  🔴 Exhausted  ×1", "dim"},
                               {"  🟢 Fresh      ×3", "dim"},
                               {"  🟡 Tired      ×1", "dim"},
                               {"tip: soil <slot> · help soil", "dim"}}));
}

TEST_F(GardenCommands, Soil_Polish_PadsNamesByLettersNotBytes)
{
    L10n::setLang(AppLang::pl);
    state().slots.resize(2);

    call(&cmdSoil, *this, {});

    // Header, one soil, the moods heading, one mood and the tip. ASSERT stops the test before an
    // index could run past a shorter log.
    ASSERT_EQ(logged().size(), 5U);
    // "Ziemia ogrodowa" (loam) sets the column: fifteen letters.
    EXPECT_EQ(logged()[3], (Logged{"  🟢 Świeża          ×2", "dim"}));
}

TEST_F(GardenCommands, Soil_Polish_ALongNameWidensTheColumnForSoilsAndMoodsAlike)
{
    L10n::setLang(AppLang::pl);
    // Three plots with three soils and two moods give eight lines, so the moods start at index 5.
    state().slots.resize(3);
    plot(1) = emptyPlot("clay", "fresh");
    plot(2) = emptyPlot("loam", "tired");
    plot(3) = emptyPlot("sand", "fresh");

    call(&cmdSoil, *this, {});

    ASSERT_EQ(logged().size(), 8U);
    EXPECT_EQ(logged()[1].text, "  🧱 Glina           ×1");
    // The order follows the ids clay, loam, sand and not the translated names, by which Piasek
    // would come before Ziemia ogrodowa.
    EXPECT_EQ(logged()[2].text, "  🟫 Ziemia ogrodowa ×1");
    EXPECT_EQ(logged()[3].text, "  🟨 Piasek          ×1");
    // The soil name of fifteen letters sets the column for the moods as well. Six letters need
    // nine spaces of padding and one before the count; the two-byte letters in this name would
    // leave it two short if bytes were counted.
    EXPECT_EQ(logged()[5].text, "  🟢 Świeża          ×2");
    EXPECT_EQ(logged()[6].text, "  🟡 Zmęczona        ×1");
}

TEST_F(GardenCommands, Soil_OnePlot_Table)
{
    // The status line depends on what the plot holds: a crop, nothing or an obstacle. Unknown ids
    // do not fail: soil and mood fall back to loam and fresh, and an unknown crop shows a question
    // mark. Looking at a plot changes nothing, so no row expects a save.
    runTable({
        {"growing on tired sand",
         [](GardenDesk& d) { d.plot(3) = plantPlot("carrot", gardenNow, "sand", "tired"); }, &cmdSoil, {"3"},
         {{"── slot 3 soil ──", "system"},
          {"  🟨 Sand · 🟡 Tired", "success"},
          {"  light soil with a mind of its own", "dim"},
          {"  mood: needs rest — rotate plots", "dim"},
          {"  status: growing 🥕", "dim"}},
         0},
        {"fallow", nullptr, &cmdSoil, {"1"},
         {{"── slot 1 soil ──", "system"},
          {"  🟫 Loam · 🟢 Fresh", "success"},
          {"  ordinary, dependable soil", "dim"},
          {"  mood: ready for a healthy crop", "dim"},
          {"  status: fallow (recovering if tired)", "dim"}},
         0},
        {"buried, unknown soil reads as loam", [](GardenDesk& d) { d.plot(2) = obstaclePlot("stump", "mud", "odd"); },
         &cmdSoil, {"2"},
         {{"── slot 2 soil ──", "system"},
          {"  🟫 Loam · 🟢 Fresh", "success"},
          {"  ordinary, dependable soil", "dim"},
          {"  mood: ready for a healthy crop", "dim"},
          {"  status: buried under obstacle — dig to use", "dim"}},
         0},
        {"unknown crop", [](GardenDesk& d) { d.plot(4) = growingPlot("mandrake"); }, &cmdSoil, {"4"},
         {{"── slot 4 soil ──", "system"},
          {"  🟫 Loam · 🟢 Fresh", "success"},
          {"  ordinary, dependable soil", "dim"},
          {"  mood: ready for a healthy crop", "dim"},
          {"  status: growing ?", "dim"}},
         0},
        {"bad plot", nullptr, &cmdSoil, {"0"}, {{"invalid slot \"0\"", "error"}}, 0},
    });
}

} // namespace
} // namespace qm::test
