/*
 * Checks the garden panel piece by piece: the stock rail, the plot grid and the plot tips. Each
 * test edits the fixture's state, then has the panel or a tip built from it at a fixed time and
 * compares the result with literal English text, colours and click steps. Because a panel is a
 * fresh value computed from the state, a change to the state shows up only after building again.
 * Many tests loop over a table of cases and reuse one plot, so each round has to overwrite what
 * the previous one left there.
 */
#include "panels/garden_panel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "l10n/l10n.h"
#include "support/garden_fixture.h"

namespace qm {
namespace {

using test::gardenNow;
using test::longAgo;
using test::obstaclePlot;
using test::plantPlot;

// Shared by the rail tips and the plot tips, so a change to carrot's prices or to this wording
// breaks tests in both groups. As these are plain char pointers, one operand of each joining +
// below has to be a std::string.
constexpr const char* carrotBlurb = "buy 8$ · sell 2$ · harvest returns several · keep some to replant";
constexpr const char* hiveBlurb = "Place a hive on an empty plot. Bees care for the 8 plots around it.";
constexpr const char* loamFresh = "🟫 Loam · 🟢 Fresh";

// Builds the two steps expected from a click on a seed. Their order counts, since actions are
// compared step by step: select first, then log. Passing no id stands for clearing the selection.
PanelAction selectAndLog(std::optional<std::string> id, std::string line)
{
    return {{panel_step::SelectSeed{std::move(id)}, panel_step::Log{std::move(line), "dim"}}};
}

// GoogleTest creates a new fixture object for each test, so edits to the state do not carry over.
// The language does carry over, being held outside the fixture, and that is why it is saved and
// put back.
class GardenPanelTest : public ::testing::Test {
protected:
    // The old language has to be read before English is set, otherwise TearDown would restore
    // English. The expected strings below are English and would fail under another language.
    void SetUp() override
    {
        m_savedLang = L10n::lang();
        L10n::setLang(AppLang::en);
    }
    // Runs even when an ASSERT has ended the test early, so later tests still find the language
    // they started with.
    void TearDown() override { L10n::setLang(m_savedLang); }

    // Uses the fixed gardenNow instead of a clock, so that texts such as "1m40s" come out the same
    // on each run.
    [[nodiscard]] GardenPanel build(const std::optional<std::string>& selected = std::nullopt) const
    {
        return buildGardenPanel(state, selected, gardenNow);
    }
    // Builds a whole panel with nothing selected and returns a copy of one cell, since the panel
    // itself is gone after the call. An index past the end throws and fails the test rather than
    // reading stray memory.
    [[nodiscard]] PlotCell cellAt(std::size_t index) const { return build().plots.at(index); }
    // Signed, unlike cellAt, so that a test can ask for index -1.
    [[nodiscard]] std::string tipAt(std::int64_t index, const std::optional<std::string>& selected = std::nullopt) const
    {
        return plotTip(state, index, gardenNow, selected);
    }

    // The default field has 24 plots, in three rows of eight; tests that use index 23 or expect
    // nothing at 24 depend on it.
    GameState state = test::gardenState();

private:
    AppLang m_savedLang{AppLang::en};
};

// --- stock rail ---

TEST_F(GardenPanelTest, Stock_NothingHeld_ShowsOnlyBuyPlants)
{
    const GardenPanel panel = build();
    EXPECT_EQ(panel.stockHeader, "STOCK");
    EXPECT_TRUE(panel.seeds.empty());
    // The hint is set only while the rail is empty; the next test expects it to be absent once
    // there are seeds.
    EXPECT_EQ(panel.emptyStock, "buy plants in shop");
}

TEST_F(GardenPanelTest, Stock_CropsAndHive_ListsCropsInCropOrderThenHiveWithTipsAndClicks)
{
    // Bag order is not the rail's order; zero counts and unknown crops stay off the rail.
    state.inventory.stock = Bag{{"onion", 2}, {"mystery", 5}, {"grass", 0}, {"carrot", 3}};
    // Hives are counted among the items, not in the stock where the crops are, so the rail draws
    // on two bags.
    state.inventory.items = Bag{{"beehive", 1}};

    const GardenPanel panel = build();

    EXPECT_EQ(panel.emptyStock, std::nullopt);
    // ASSERT rather than EXPECT: with fewer entries the indexing below would run past the end.
    // Three remain from five held, because the unknown crop and the zero count are dropped.
    ASSERT_EQ(panel.seeds.size(), 3U);
    EXPECT_EQ(panel.seeds[0], (SeedButton{.id = "carrot",
                                          .emoji = "🥕",
                                          .name = "Carrot",
                                          .qty = 3,
                                          .selected = false,
                                          .isHive = false,
                                          .tip = std::string{"🥕 Carrot · stock ×3\n"} + carrotBlurb +
                                                 "\nclick to lock for planting · click again to clear",
                                          .click = selectAndLog("carrot", "ready to plant: 🥕 Carrot")}));
    // Onion comes second although the bag lists it first, which shows that the order is taken from
    // the crop list.
    EXPECT_EQ(panel.seeds[1].id, "onion");
    EXPECT_EQ(panel.seeds[1].qty, 2);
    // The hive closes the rail and has its own wording: it is "placed" where a crop is "planted",
    // in both the tip and the log line.
    EXPECT_EQ(panel.seeds[2], (SeedButton{.id = "beehive",
                                          .emoji = "🐝",
                                          .name = "Hive",
                                          .qty = 1,
                                          .selected = false,
                                          .isHive = true,
                                          .tip = std::string{"🐝 Hive · stock ×1\n"} + hiveBlurb +
                                                 "\nclick to lock for placing · click again to clear",
                                          .click = selectAndLog("beehive", "ready to place: 🐝 Hive")}));
}

TEST_F(GardenPanelTest, Stock_ClickOnSelectedSeed_ClearsSelectionAndLogsIt)
{
    state.inventory.stock = Bag{{"carrot", 3}, {"onion", 2}};

    const GardenPanel panel = build("onion");

    ASSERT_EQ(panel.seeds.size(), 2U);
    EXPECT_FALSE(panel.seeds[0].selected);
    EXPECT_EQ(panel.seeds[0].click, selectAndLog("carrot", "ready to plant: 🥕 Carrot"));
    // A click on the chosen seed clears it, while carrot beside it still carries a selecting
    // click. The panel therefore has to be rebuilt after each change of selection, or its clicks
    // would be out of date.
    EXPECT_TRUE(panel.seeds[1].selected);
    EXPECT_EQ(panel.seeds[1].click,
              selectAndLog(std::nullopt, "no seed selected — tap garden to harvest / water"));
}

TEST_F(GardenPanelTest, SelectSeedAction_EachKindOfSeed_SelectsWithTheMatchingDimLine)
{
    state.inventory.stock = Bag{{"carrot", 1}};
    state.inventory.items = Bag{{"beehive", 2}};
    struct Case {
        std::string id;
        std::optional<std::string> selected;
        PanelAction expected;
    };
    // The comparison with the current selection comes before the kind of seed: "beehive" with
    // "beehive" selected clears rather than selects. A different choice is replaced in one click,
    // as carrot replaces onion. Tomato has no stock, yet it is still selected; only the log line
    // changes, to a hint to buy it.
    const std::vector<Case> cases{
        {"carrot", std::nullopt, selectAndLog("carrot", "ready to plant: 🥕 Carrot")},
        {"carrot", "onion", selectAndLog("carrot", "ready to plant: 🥕 Carrot")},
        {"tomato", std::nullopt, selectAndLog("tomato", "🍅 empty — shop buy tomato")},
        {"beehive", "carrot", selectAndLog("beehive", "ready to place: 🐝 Hive")},
        {"beehive", "beehive", selectAndLog(std::nullopt, "no seed selected — tap garden to harvest / water")},
        {"carrot", "carrot", selectAndLog(std::nullopt, "no seed selected — tap garden to harvest / water")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(selectSeedAction(state, c.id, c.selected), c.expected)
            << c.id << " with " << c.selected.value_or("nothing") << " selected";
    }
}

// --- plot grid ---

TEST_F(GardenPanelTest, Grid_FieldSize_SetsRowsAndExtraRow)
{
    struct Case {
        std::size_t plots;
        std::int64_t rows;
        bool extraRow;
    };
    // With eight plots to a row, 24 / 8 gives 3 rows and 32 / 8 gives 4; the extra row is reported
    // for the larger field.
    for (const Case c : {Case{24, 3, false}, Case{32, 4, true}}) {
        // Replaces the whole state, so nothing from the first size remains in the second round.
        state = test::gardenState(c.plots);
        const GardenPanel panel = build();
        EXPECT_EQ(panel.rows, c.rows) << c.plots << " plots";
        EXPECT_EQ(panel.extraRow, c.extraRow) << c.plots << " plots";
        EXPECT_EQ(panel.plots.size(), c.plots);
    }
}

TEST_F(GardenPanelTest, Grid_EveryKindOfPlot_NumberIsIndexPlusOneAndClickNamesThePlot)
{
    // Covers the first plot, one in the middle and the last; the other 21 stay empty.
    state.slots[0] = plantPlot("carrot");
    state.slots[6] = obstaclePlot("stone");
    state.slots[23] = obstaclePlot("beehive");

    const GardenPanel panel = build();

    ASSERT_EQ(panel.plots.size(), 24U);
    for (std::size_t i = 0; i < panel.plots.size(); ++i) {
        const PlotCell& cell = panel.plots[i];
        const auto index = static_cast<std::int64_t>(i);
        EXPECT_EQ(cell.index, index);
        // The label counts from 1 while the click carries the index from 0: the stone at index 6
        // is labelled "7" but its click names 6.
        EXPECT_EQ(cell.number, std::to_string(i + 1));
        EXPECT_EQ(cell.kind, state.slots[i].type);
        EXPECT_EQ(cell.numberColour, cell.kind == SlotType::obstacle ? "#8B6914" : "#3D444D") << "plot " << i + 1;
        EXPECT_EQ(cell.click, (PanelAction{{panel_step::ClickSlot{index}}}));
    }
}

// Only an empty plot with nothing chosen asks for a seed: its click would plant nothing.
TEST_F(GardenPanelTest, Grid_EmptyPlotsWantASeed_OnlyWhileNoneIsChosen)
{
    // Two occupied plots act as controls: they must not ask for a seed in any of the cases, even
    // with nothing chosen.
    state.slots[0] = plantPlot("carrot");
    state.slots[1] = obstaclePlot("stone");
    struct Case {
        std::string name;
        std::optional<std::string> selected;
        bool emptyWants;
    };
    const std::vector<Case> cases{
        {"nothing chosen", std::nullopt, true},
        {"chosen and cleared", std::string{}, true},
        {"a crop chosen", std::string{"carrot"}, false},
        {"the hive chosen", std::string{"beehive"}, false},
    };
    for (const Case& c : cases) {
        // Adds the case name to each failure inside this round, including those of the inner loop.
        SCOPED_TRACE(c.name);
        const GardenPanel panel = build(c.selected);
        EXPECT_FALSE(panel.plots[0].wantsSeed);
        EXPECT_FALSE(panel.plots[1].wantsSeed);
        // Starts at 2 to skip the occupied plots, and prints the plot number counted from 1, as
        // the panel shows it.
        for (std::size_t i = 2; i < panel.plots.size(); ++i) EXPECT_EQ(panel.plots[i].wantsSeed, c.emptyWants) << i + 1;
    }
}

TEST_F(GardenPanelTest, Cell_EmptySandBlessedPlot_ShowsSoilBackdropMoodPipAndGlow)
{
    state.slots[2] = test::emptyPlot("sand", "blessed");

    const PlotCell cell = cellAt(2);

    EXPECT_EQ(cell.kind, SlotType::empty);
    EXPECT_EQ(cell.emoji, "");
    EXPECT_EQ(cell.meta, "");
    EXPECT_FALSE(cell.bar.has_value());
    EXPECT_EQ(cell.soilEmoji, "🟨");
    // The pip and the glow both come from the mood, while the frame and gradient come from the
    // soil; this cell shows the two sources together.
    EXPECT_EQ(cell.pip, (MoodPip{.fill = "#F2CC60", .opacity = 0.9, .ring = true}));
    EXPECT_EQ(cell.decoration.border, "#D2B45A");
    // Opacity is an alpha byte divided by 255: 0x57 is 87, which gives about 0.341. The comparison
    // allows for rounding in the division.
    EXPECT_DOUBLE_EQ(cell.decoration.borderOpacity, 0x57 / 255.0);
    EXPECT_EQ(cell.decoration.fill, PlotFill::soil);
    EXPECT_EQ(cell.decoration.fillTop, "#1C1910");
    EXPECT_EQ(cell.decoration.fillBottom, "#14110C");
    EXPECT_EQ(cell.decoration.glow, MoodGlow::blessed);
}

TEST_F(GardenPanelTest, Cell_SoilAndMood_SetFrameGradientAndGlow)
{
    // Soil decides border, opacity and gradient, and mood decides the glow. Of these moods,
    // exhausted and blessed glow while fresh and tired do not. Peat is not a known soil and gets
    // the same values as loam, 0x38 / 255 or about 0.22 included.
    struct Case {
        std::string soil;
        std::string mood;
        std::string border;
        int alphaByte;
        std::string top;
        std::string bottom;
        MoodGlow glow;
    };
    const std::vector<Case> cases{
        {"loam", "fresh", "#6E7882", 0x38, "#14181E", "#10141A", MoodGlow::none},
        {"sand", "tired", "#D2B45A", 0x57, "#1C1910", "#14110C", MoodGlow::none},
        {"clay", "exhausted", "#AA735F", 0x61, "#1A1418", "#120E12", MoodGlow::exhausted},
        {"rich", "blessed", "#6EC882", 0x6B, "#101A14", "#0C1410", MoodGlow::blessed},
        {"peat", "fresh", "#6E7882", 0x38, "#14181E", "#10141A", MoodGlow::none},
    };
    for (const Case& c : cases) {
        // A plant that has just started: neither ready nor infested, so the soil shows.
        state.slots[0] = plantPlot("carrot", gardenNow, c.soil, c.mood);
        const PlotDecoration decoration = cellAt(0).decoration;
        EXPECT_EQ(decoration.border, c.border) << c.soil;
        EXPECT_DOUBLE_EQ(decoration.borderOpacity, c.alphaByte / 255.0) << c.soil;
        EXPECT_EQ(decoration.fill, PlotFill::soil) << c.soil;
        EXPECT_EQ(decoration.fillTop, c.top) << c.soil;
        EXPECT_EQ(decoration.fillBottom, c.bottom) << c.soil;
        EXPECT_EQ(decoration.glow, c.glow) << c.mood;
    }
}

TEST_F(GardenPanelTest, MoodPip_EachMood_HasItsColourAndOpacity)
{
    EXPECT_EQ(moodPip("blessed"), (MoodPip{.fill = "#F2CC60", .opacity = 0.9, .ring = true}));
    // The ring is named only for blessed; here and below it keeps the struct's default.
    EXPECT_EQ(moodPip("fresh"), (MoodPip{.fill = "#7EE787", .opacity = 0.55}));
    EXPECT_EQ(moodPip("tired"), (MoodPip{.fill = "#E3B341", .opacity = 0.8}));
    EXPECT_EQ(moodPip("exhausted"), (MoodPip{.fill = "#FF7B72", .opacity = 0.88}));
    // An unknown mood still gets a pip, in grey, instead of none.
    EXPECT_EQ(moodPip("grumpy"), (MoodPip{.fill = "#484F58", .opacity = 0.65}));
}

TEST_F(GardenPanelTest, Cell_ObstaclesOnBlessedSoil_ShowPlanksCostOrBombAndNoGlow)
{
    // Rich and blessed would give green soil and a glow on an open plot. The expectations below
    // show that an obstacle hides both, along with the soil emoji and the pip.
    state.slots[4] = obstaclePlot("stone", "rich", "blessed");
    state.slots[5] = obstaclePlot("beehive");

    const GardenPanel panel = build();
    // One expected value serves both obstacles, since the planks depend on neither the kind of
    // obstacle nor the soil beneath. It can be compared whole because its opacity is exactly 1.0.
    const PlotDecoration planks{.border = "#A3713F",
                                .borderOpacity = 1.0,
                                .fill = PlotFill::planks,
                                .fillTop = "#2A1F14",
                                .fillBottom = "#1A140E",
                                .glow = MoodGlow::none};

    const PlotCell& stone = panel.plots[4];
    EXPECT_EQ(stone.number, "5");
    EXPECT_EQ(stone.emoji, "🪨");
    // For an obstacle that can be dug, the meta text is the price of digging it out.
    EXPECT_EQ(stone.meta, "28$");
    EXPECT_EQ(stone.metaColour, "#E3B341");
    EXPECT_EQ(stone.decoration, planks);
    EXPECT_FALSE(stone.bar.has_value());
    EXPECT_EQ(stone.soilEmoji, "");
    EXPECT_FALSE(stone.pip.has_value());

    const PlotCell& hive = panel.plots[5];
    EXPECT_EQ(hive.emoji, "🐝");
    // A hive cannot be dug, so a bomb stands where the price would be.
    EXPECT_EQ(hive.meta, "💣");
    EXPECT_EQ(hive.decoration, planks);
}

TEST_F(GardenPanelTest, Cell_CropByCondition_EmojiMetaBarAndColours)
{
    struct Case {
        std::string name;
        PlotSlot slot;
        std::string emoji;
        bool shooing;
        std::string meta;
        std::string metaColour;
        PlotBar bar;
        PlotDecoration decoration;
    };
    // Shared by the ripe and the infested cases: pests change the emoji, text and frame, but the
    // bar stays full because it measures growth alone.
    const PlotBar ripeBar{.progress = 1.0, .colour = "#7EE787"};
    const PlotDecoration ripe{.border = "#7EE787",
                              .borderOpacity = 0.65,
                              .fill = PlotFill::soil,
                              .fillTop = "#14181E",
                              .fillBottom = "#10141A",
                              .glow = MoodGlow::none};
    // Top and bottom are equal, so an infested plot has a flat fill in place of the soil's
    // gradient.
    const PlotDecoration pests{.border = "#FF7B72",
                               .borderOpacity = 0.7,
                               .fill = PlotFill::pests,
                               .fillTop = "#1A1210",
                               .fillBottom = "#1A1210",
                               .glow = MoodGlow::none};
    const PlotDecoration growing{.border = "#6E7882",
                                 .borderOpacity = 0x38 / 255.0,
                                 .fill = PlotFill::soil,
                                 .fillTop = "#14181E",
                                 .fillBottom = "#10141A",
                                 .glow = MoodGlow::none};
    PlotSlot infested = plantPlot("carrot");
    infested.pest = true;
    // Each variant starts as a copy of the infested plot and differs in its shoo time alone, which
    // ties the differing results to that one field.
    PlotSlot shooing = infested;
    // Times are in milliseconds: 90'000 is 90 s, shown as "1m30s" in place of "spray".
    shooing.shooUntil = gardenNow + 90'000;
    // The shoo is over but the pest flag was left behind: a plain ripe plot.
    PlotSlot shooOver = infested;
    shooOver.shooUntil = gardenNow;
    PlotSlot unplanted = plantPlot("carrot");
    unplanted.plantedAt.reset();
    const std::vector<Case> cases{
        {"ripe, no pests", plantPlot("carrot"), "🥕", false, "✓", "#484F58", ripeBar, ripe},
        {"ripe, pests", infested, "🐛", false, "spray", "#484F58", ripeBar, pests},
        {"ripe, pests shooed by hand", shooing, "🐛", true, "1m30s", "#484F58", ripeBar, pests},
        {"ripe, shoo over", shooOver, "🥕", false, "✓", "#484F58", ripeBar, ripe},
        // Without a planting time the crop counts from now.
        {"growing, no planting time", unplanted, "🥕", false, "1m40s", "#484F58",
         PlotBar{.progress = 0.0, .colour = "#A371F7"}, growing},
    };
    // Every round assigns the whole slot, so a pest flag or shoo time from the case before cannot
    // linger.
    for (const Case& c : cases) {
        state.slots[0] = c.slot;
        const PlotCell cell = cellAt(0);
        EXPECT_EQ(cell.emoji, c.emoji) << c.name;
        EXPECT_EQ(cell.shooing, c.shooing) << c.name;
        EXPECT_EQ(cell.meta, c.meta) << c.name;
        EXPECT_EQ(cell.metaColour, c.metaColour) << c.name;
        EXPECT_EQ(cell.bar, c.bar) << c.name;
        // The decoration is compared field by field, not as a whole, so that the opacity can use
        // the tolerant comparison; 0x38 / 255.0 has no exact binary value.
        EXPECT_EQ(cell.decoration.border, c.decoration.border) << c.name;
        EXPECT_DOUBLE_EQ(cell.decoration.borderOpacity, c.decoration.borderOpacity) << c.name;
        EXPECT_EQ(cell.decoration.fill, c.decoration.fill) << c.name;
        EXPECT_EQ(cell.decoration.fillTop, c.decoration.fillTop) << c.name;
        EXPECT_EQ(cell.decoration.fillBottom, c.decoration.fillBottom) << c.name;
        EXPECT_EQ(cell.decoration.glow, c.decoration.glow) << c.name;
    }
}

TEST_F(GardenPanelTest, Cell_GrowingFertilisedBesideCompanionAndHive_ShowsTimeLeftThenTagsInOrder)
{
    // Carrot on plot 10: onion to its right is a companion, the hive on plot 1 sits diagonally above.
    // Grow time 100 s × 88 % (one water) × 75 % (fert) × 88 % (companion) = 58.08 s; half of it has passed.
    state.slots[9] = PlotSlot::plant("loam", "fresh", 0, "carrot", gardenNow - 29'040, 1, true);
    state.slots[10] = plantPlot("onion", gardenNow);
    // The hive adds its bee tag but no factor to the grow time worked out above.
    state.slots[0] = obstaclePlot("beehive");

    const PlotCell cell = cellAt(9);

    EXPECT_EQ(cell.emoji, "🥕");
    // The 29.04 s that remain are rounded up to "30s", and the tags follow with no space between.
    // The same tags are also offered apart from the time in metaTags.
    EXPECT_EQ(cell.meta, "30s✦🤝🐝");
    EXPECT_EQ(cell.metaTags, "✦🤝🐝");
    // Compared exactly, which works because 29'040 is precisely half of 58'080.
    EXPECT_EQ(cell.bar, (PlotBar{.progress = 0.5, .colour = "#A371F7"}));
    EXPECT_EQ(cell.decoration.border, "#6E7882");
    // The tip repeats the cell's facts in words: one water of the four possible, then the same
    // three tags in the same order as in the cell.
    EXPECT_EQ(tipAt(9), std::string{"slot 10\n🥕 Carrot\n"} + loamFresh + "\n" + carrotBlurb +
                            "\ngrowing 50% · 30s left\nclick to water\n"
                            "water 1/4 · fertilizer ✦ · companion 🤝 · bees 🐝");
}

TEST_F(GardenPanelTest, Cell_GrowingWithoutPlantingTime_CountsFromNow)
{
    state.slots[0] = plantPlot("carrot");
    state.slots[0].plantedAt.reset();

    const PlotCell cell = cellAt(0);

    // Taking now as the start leaves the full 100 s of a plain carrot, hence "1m40s" and a bar at
    // 0.
    EXPECT_EQ(cell.meta, "1m40s");
    EXPECT_EQ(cell.bar, (PlotBar{.progress = 0.0, .colour = "#A371F7"}));
}

TEST_F(GardenPanelTest, Cell_UnknownCrop_ShowsQuestionMarkAndTipSaysUnknown)
{
    state.slots[0] = plantPlot("moonbean");

    EXPECT_EQ(cellAt(0).emoji, "?");
    // With no crop data to show, the tip stops after two lines: soil, prices and growth are left
    // out.
    EXPECT_EQ(tipAt(0), "slot 1\nunknown plant");
}

// --- plot tips ---

TEST_F(GardenPanelTest, PlotTip_EmptyPlot_EndsWithWhatTheSelectionWouldDo)
{
    state.inventory.stock = Bag{{"carrot", 3}};
    state.inventory.items = Bag{{"beehive", 2}};
    // The first lines depend on the plot alone, so they are shared, and each case supplies just
    // the ending that its selection brings.
    const std::string head = std::string{"slot 3\nempty plot\n"} + loamFresh +
                             "\nordinary, dependable soil\nmood: ready for a healthy crop\n";
    struct Case {
        std::optional<std::string> selected;
        std::string tail;
    };
    // A selection that is neither a crop nor the hive, such as "shovel", reads as nothing
    // selected. Tomato is a crop with none in stock and still gets the planting lines, with ×0.
    // The count for carrot comes from the stock and the one for the hive from the items.
    const std::vector<Case> cases{
        {std::nullopt, "no plant selected — pick one in stock"},
        {"", "no plant selected — pick one in stock"},
        {"shovel", "no plant selected — pick one in stock"},
        {"carrot", std::string{"plant: 🥕 Carrot (stock ×3)\n"} + carrotBlurb +
                       "\nclick to plant (−1 stock · soil gets more tired)"},
        {"tomato", "plant: 🍅 Tomato (stock ×0)\nbuy 22$ · sell 4$ · harvest returns several · keep some to "
                   "replant\nclick to plant (−1 stock · soil gets more tired)"},
        {"beehive", std::string{"hive: 🐝 Hive (×2)\n"} + hiveBlurb + "\nclick to place the hive (−1 from tools)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tipAt(2, c.selected), head + c.tail) << c.selected.value_or("nothing");
    }
}

TEST_F(GardenPanelTest, PlotTip_EmptyPlotWithOtherSoil_NamesSoilMoodAndBlurbs)
{
    // Differs from the default plot in both soil and mood, so each of the two blurb lines is seen
    // to follow its own value.
    state.slots[0] = test::emptyPlot("clay", "exhausted");

    EXPECT_EQ(tipAt(0), "slot 1\nempty plot\n🧱 Clay · 🔴 Exhausted\nheavy soil for patient hands\n"
                        "mood: worn out — leave fallow or use fert\nno plant selected — pick one in stock");
}

TEST_F(GardenPanelTest, PlotTip_HiveObstacle_GivesTheAuraOfTheOwnedTier)
{
    state.slots[0] = obstaclePlot("beehive");
    struct Case {
        std::optional<std::int64_t> tier;
        std::string aura;
    };
    // The aura follows the owned upgrade, not the placed hive: without the upgrade both figures
    // are 0, and tier 2 gives 15% and 50%. Tier 3 is not covered here.
    const std::vector<Case> cases{
        {std::nullopt, "−0% grow time · −0% pests"},
        {1, "−10% grow time · −45% pests"},
        {2, "−15% grow time · −50% pests"},
        {4, "−20% grow time · −60% pests"},
    };
    for (const Case& c : cases) {
        // The tier is read only when there is one; otherwise an empty bag removes the upgrade left
        // by the round before.
        state.upgrades = c.tier ? Bag{{"hive", *c.tier}} : Bag{};
        EXPECT_EQ(tipAt(0, "carrot"), std::string{"slot 1\n🐝 Hive\ncannot dig — only dynamite (the hive is lost)\n"
                                                  "buzzes 8 neighbors · "} +
                                          c.aura + "\nunderneath: " + loamFresh +
                                          "\nclick → confirm blast · the hive is lost")
            << "tier " << c.tier.value_or(0);
    }
}

TEST_F(GardenPanelTest, PlotTip_Obstacle_GivesDigCostAndBlastHintOnlyWithDynamite)
{
    state.slots[4] = obstaclePlot("stump", "sand", "tired");
    const std::string head = "slot 5\n🪵 Tree Stump\ndig cost: 48$\nunderneath: 🟨 Sand · 🟡 Tired\n";

    // Has to come before the dynamite is added below, since this is the check that the blast line
    // is absent without it.
    EXPECT_EQ(tipAt(4), head + "click → confirm · click again to clear");

    state.inventory.items = Bag{{"dynamite", 2}};
    // The blast line slips in between the soil and the click hint, with the number held. A
    // selected hive has no effect on an obstacle's tip.
    EXPECT_EQ(tipAt(4, "beehive"),
              head + "or blast (💣 ×2) — soil surprises possible\nclick → confirm · click again to clear");
}

TEST_F(GardenPanelTest, PlotTip_PlantByCondition_GivesTheMatchingLines)
{
    const std::string head = std::string{"slot 1\n🥕 Carrot\n"} + loamFresh + "\n" + carrotBlurb + "\n";
    struct Case {
        std::string name;
        PlotSlot slot;
        std::string tail;
    };
    PlotSlot pests = plantPlot("carrot");
    pests.pest = true;
    PlotSlot shooing = pests;
    // 61'000 ms is just over a minute and reads "1m1s": the seconds are not padded to two digits.
    shooing.shooUntil = gardenNow + 61'000;
    PlotSlot shooOver = pests;
    // One millisecond past the end; the grid test above uses the exact moment, and both must read
    // as over.
    shooOver.shooUntil = gardenNow - 1;
    // Carrot needs 100 s, so 25'000 ms gives 25% with 75 s left, or "1m15s". While pests are
    // active, their lines replace both the READY line and the water count; once the shoo is over,
    // the tip equals that of a plain ripe crop.
    const std::vector<Case> cases{
        {"ready", plantPlot("carrot"), "READY · harvest to stock\nclick to harvest\nwater 0/4"},
        {"growing", plantPlot("carrot", gardenNow - 25'000),
         "growing 25% · 1m15s left\nclick to water\nwater 0/4"},
        {"pests", pests,
         "🐛 pest — spray or shoo before harvest\nclick to spray (if you have 🧪)\n"
         "or shoo [slot] — free, 20 min, harvest −1"},
        {"shooing", shooing, "🐛 pest — spray or shoo before harvest\n✋ shooing by hand · 1m1s left"},
        {"shoo over", shooOver, "READY · harvest to stock\nclick to harvest\nwater 0/4"},
    };
    // The selection never changes a plant plot's tip.
    const std::vector<std::optional<std::string>> selections{std::nullopt, "carrot", "beehive"};
    for (const std::optional<std::string>& selected : selections) {
        for (const Case& c : cases) {
            // Plot 0 is rewritten for each of the 15 pairs of selection and case, as both loops
            // share the one slot.
            state.slots[0] = c.slot;
            EXPECT_EQ(tipAt(0, selected), head + c.tail) << c.name << " with " << selected.value_or("nothing");
        }
    }
}

TEST_F(GardenPanelTest, PlotTip_IndexOutsideTheField_IsEmpty)
{
    // The two nearest misses: just before the first plot and just past the last of 24. The tip
    // comes back without text instead of failing, so a caller may ask without checking the range
    // first.
    EXPECT_EQ(tipAt(-1), "");
    EXPECT_EQ(tipAt(24), "");
}

} // namespace
} // namespace qm
