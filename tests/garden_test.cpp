/*
 * Checks the garden rules by building a field, calling one action on it, and comparing both the
 * answer text and the state left behind. The actions are free functions that change the GameState
 * they are given. Single-plot actions answer with an ActionResult, while watering and harvesting
 * take a list of plots and answer with BatchLogs. Time is passed in as a millisecond value and
 * random numbers come from a script, so each outcome is exact. Plot indexes are 0-based in calls
 * and 1-based in messages, so index 0 reads as @1. The last test runs a table of refusals and
 * requires that none of them alters the field.
 */
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/garden.h"
#include "game/inventory.h"
#include "l10n/l10n.h"
#include "support/garden_fixture.h"
#include "support/scripted_random.h"

namespace qm {
namespace {

using test::emptyPlot;
using test::gardenNow;
using test::longAgo;
using test::obstaclePlot;
using test::plantPlot;
using test::ScriptedRandom;

// The field under test, state, comes from the base fixture. Tests that loop over cases assign a
// new garden state to it, since an action leaves its changes behind.
class Garden : public test::GardenFixture {
protected:
    // A single harvest of plot 1 with one scripted bumper draw.
    BatchLogs harvestFirst(double bumperDraw)
    {
        // The first list holds the scripted doubles; the second stays empty, because a harvest of
        // one plot needs only the bumper draw.
        ScriptedRandom random{{bumperDraw}, {}};
        BatchLogs logs = harvestSlots(state, {0}, gardenNow, random);
        // A harvest that was refused would leave the draw unused, so this also proves that plot 1
        // really was harvested.
        EXPECT_TRUE(random.drained());
        return logs;
    }
};

// ---------------------------------------------------------------- planting

// "posadzono" wants the accusative: the feminine crops change, the others read as named.
TEST_F(Garden, Plant_InPolish_NamesTheCropAsTheObjectOfTheVerb)
{
    // The language is set through a static call rather than on the garden state, so it is not part
    // of what the loop resets.
    L10n::setLang(AppLang::pl);
    const std::vector<std::pair<std::string, std::string>> crops{
        {"grass", "posadzono 🌱 Trawę @1"}, {"carrot", "posadzono 🥕 Marchew @1"}, {"tomato", "posadzono 🍅 Pomidor @1"}};
    for (const auto& [crop, line] : crops) {
        // The crop of the previous round would still occupy the plot, and its soil would already
        // be tired. A new empty plot lets each crop take the same step from fresh to tired.
        state.slots[0] = emptyPlot();
        // One seed is just enough, which is why each line ends in a stock of ×0.
        state.inventory.stock.set(crop, 1);
        const ActionResult result = plantSeed(state, crop, 0, gardenNow);
        ASSERT_TRUE(result.ok) << crop;
        EXPECT_EQ(*result.message, line + " (zapas ×0) · 🟫🟡 (Zmęczona)");
    }
    // The other tests compare English text, so the language goes back to English here.
    L10n::setLang(AppLang::en);
}

TEST_F(Garden, Plant_CarrotOnFreshLoam_PlantsAndTiresTheSoil)
{
    // Two seeds leave one after planting, so the entry stays in stock and the message reads ×1.
    state.inventory.stock.set("carrot", 2);
    const ActionResult result = plantSeed(state, "carrot", 0, gardenNow);

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(*result.message, "planted 🥕 Carrot @1 (stock ×1) · 🟫🟡 (Tired)");
    const PlotSlot& slot = state.slots[0];
    EXPECT_EQ(slot.type, SlotType::plant);
    EXPECT_EQ(slot.plantId, "carrot");
    // Planting and the mood change are stamped with the same time, here and in moodAt below.
    EXPECT_EQ(slot.plantedAt, gardenNow);
    EXPECT_EQ(slot.soilId, "loam");
    EXPECT_EQ(slot.moodId, "tired");
    EXPECT_EQ(slot.moodAt, gardenNow);
    EXPECT_EQ(slot.waters, 0);
    EXPECT_FALSE(slot.fert);
    EXPECT_FALSE(slot.pest);
    EXPECT_EQ(stockCount(state, "carrot"), 1);
}

TEST_F(Garden, Plant_OnBlessedPlot_TurnsItFreshAndNamesTheMood)
{
    state.inventory.stock.set("carrot", 1);
    // Planting wears the soil down one step: blessed becomes fresh, as fresh becomes tired in the
    // test above. The mood is named in brackets because it changed.
    state.slots[0] = emptyPlot("rich", "blessed");

    const ActionResult result = plantSeed(state, "carrot", 0, gardenNow);

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(*result.message, "planted 🥕 Carrot @1 (stock ×0) · 💚🟢 (Fresh)");
    EXPECT_EQ(state.slots[0].moodId, "fresh");
}

TEST_F(Garden, Plant_OnExhaustedPlot_StaysExhaustedWithoutMoodNote)
{
    state.inventory.stock.set("carrot", 1);
    // Exhausted is the lowest step, so planting cannot wear the soil further. The message still
    // shows the soil and mood signs but leaves out the bracketed name.
    state.slots[0] = emptyPlot("sand", "exhausted");

    const ActionResult result = plantSeed(state, "carrot", 0, gardenNow);

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(*result.message, "planted 🥕 Carrot @1 (stock ×0) · 🟨🔴");
    EXPECT_EQ(state.slots[0].moodId, "exhausted");
    // A stock entry that falls to zero is removed rather than kept as 0, so contains is the right
    // check for the last seed.
    EXPECT_FALSE(state.inventory.stock.contains("carrot"));
}

TEST_F(Garden, Plant_BesideCompanionAndHive_NotesBothBeforeTheSoil)
{
    state.inventory.stock.set("carrot", 1);
    // The two notes have separate sources: the onion gives the companion bonus and the hive gives
    // the bees. Their order in the message is fixed, with the soil last.
    state.slots[1] = plantPlot("onion", gardenNow);
    state.slots[9] = obstaclePlot("beehive");

    const ActionResult result = plantSeed(state, "carrot", 0, gardenNow);

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(*result.message, "planted 🥕 Carrot @1 (stock ×0) · companion bonus ✓ · bees ✓ · 🟫🟡 (Tired)");
}

TEST_F(Garden, Plant_CropAboveLevelButInStock_IsPlanted)
{
    // Having the seed in stock is enough to plant it. The level gate shows only for a crop that is
    // not in stock, as with the onion in the refusal table below.
    state.inventory.stock.set("coconut", 1);
    const ActionResult result = plantSeed(state, "coconut", 4, gardenNow);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(state.slots[4].plantId, "coconut");
}

TEST_F(Garden, FindEmptySlot_SkipsPlantsAndObstacles)
{
    state.slots[0] = plantPlot("grass");
    state.slots[1] = obstaclePlot("weed");
    // The answer is an index for use in slots, so 2 means the plot that messages call slot 3.
    EXPECT_EQ(findEmptySlot(state), 2);
}

TEST_F(Garden, FindEmptySlot_FullField_AnswersMinusOne)
{
    for (auto& slot : state.slots) {
        slot = obstaclePlot("stone");
    }
    EXPECT_EQ(findEmptySlot(state), -1);
    // A field with no plots at all must give the same answer as a full one.
    state.slots.clear();
    EXPECT_EQ(findEmptySlot(state), -1);
}

// ---------------------------------------------------------------- watering

TEST_F(Garden, Water_ThreePlotsWithTwoCharges_WatersTwoAndStopsWithOneLine)
{
    for (int i = 0; i < 3; ++i) {
        state.slots[static_cast<std::size_t>(i)] = plantPlot("carrot", gardenNow);
    }
    // Two charges for three plots make the batch run dry at the third, which gets the tool line in
    // place of a watering line.
    state.inventory.items.set("watercan", 2);

    const BatchLogs logs = waterSlots(state, {0, 1, 2}, gardenNow);

    const std::vector<GameLogLine> expected{
        {"watered 🥕 @1 (1/4) · −1💧", "success"},
        {"watered 🥕 @2 (1/4) · −1💧", "success"},
        {"no water charges — tools buy watercan", "error"},
    };
    EXPECT_EQ(logs.lines, expected);
    // Only plots that were really watered count as acted; the refusal line does not. The harvest
    // totals share the same struct and must stay at their zero values.
    EXPECT_EQ(logs.acted, 2);
    EXPECT_EQ(logs.harvestedQty, 0);
    EXPECT_TRUE(logs.harvestedIds.empty());
    EXPECT_EQ(state.stats.watered, 2);
    EXPECT_EQ(state.slots[2].waters, 0);
    // The last charge removes the entry, as with seeds in stock.
    EXPECT_FALSE(state.inventory.items.contains("watercan"));
}

TEST_F(Garden, Water_PlotsThatCannotTakeWater_GetALineEachAndTheBatchGoesOn)
{
    // Each plot is set to trip a different check: pests, ripeness, the watering limit and an
    // unknown crop. Plot index 0 is left empty, and index 24 in the call lies past the field.
    state.slots[1] = plantPlot("carrot", gardenNow);
    state.slots[1].pest = true;
    state.slots[2] = plantPlot("carrot", longAgo);
    state.slots[3] = plantPlot("carrot", gardenNow);
    state.slots[3].waters = 4;
    // A plant whose id is not a known crop is answered like an empty plot.
    state.slots[4] = plantPlot("mystery", gardenNow);
    // This healthy plot is last in the call, so its watering shows that six refusals did not end
    // the batch.
    state.slots[5] = plantPlot("carrot", gardenNow);
    state.inventory.items.set("watercan", 5);

    const BatchLogs logs = waterSlots(state, {0, 1, 2, 3, 4, 24, 5}, gardenNow);

    const std::vector<GameLogLine> expected{
        {"slot 1 empty", "error"},
        {"slot 2 has pests 🐛 — spray or shoo first", "warning"},
        {"slot 3 ready — harvest", "warning"},
        {"slot 4 max water", "warning"},
        {"slot 5 empty", "error"},
        {"slot 25 empty", "error"},
        {"watered 🥕 @6 (1/4) · −1💧", "success"},
    };
    EXPECT_EQ(logs.lines, expected);
    EXPECT_EQ(logs.acted, 1);
    EXPECT_EQ(state.slots[3].waters, 4);
    // Refused plots cost nothing: 5 charges less the one watering leave 4.
    EXPECT_EQ(state.inventory.items.get("watercan"), 4);
}

TEST_F(Garden, Water_SamePlotFiveTimes_StopsAtFourSteps)
{
    state.slots[0] = plantPlot("coconut", gardenNow);
    // Nine charges are more than the five attempts need, so the stop can only come from the
    // watering limit.
    state.inventory.items.set("watercan", 9);

    // Repeated indexes are not merged. Each entry sees the plot as the previous one left it, so
    // waters goes 1, 2, 3, 4 and the fifth entry is refused. Four charges are used, and 9 − 4
    // leaves 5.
    const BatchLogs logs = waterSlots(state, {0, 0, 0, 0, 0}, gardenNow);

    ASSERT_EQ(logs.lines.size(), 5u);
    EXPECT_EQ(logs.lines[3].text, "watered 🥥 @1 (4/4) · −1💧");
    EXPECT_EQ(logs.lines[4], (GameLogLine{"slot 1 max water", "warning"}));
    EXPECT_EQ(logs.acted, 4);
    EXPECT_EQ(state.slots[0].waters, 4);
    EXPECT_EQ(state.inventory.items.get("watercan"), 5);
    EXPECT_EQ(state.stats.watered, 4);
}

TEST_F(Garden, Water_OutOfCharges_LooksAtNoFurtherPlot)
{
    state.slots[0] = plantPlot("carrot", gardenNow);

    // The charges are checked before the plot is looked at. Otherwise the empty plots at indexes 1
    // and 2 would add lines of their own.
    const BatchLogs logs = waterSlots(state, {0, 1, 2}, gardenNow);

    EXPECT_EQ(logs.lines, (std::vector<GameLogLine>{{"no water charges — tools buy watercan", "error"}}));
    EXPECT_EQ(logs.acted, 0);
}

TEST_F(Garden, Water_ShooJustRunOut_ClearsPestsThenWaters)
{
    state.slots[0] = plantPlot("carrot", gardenNow);
    state.slots[0].pest = true;
    // A shoo whose end equals the current time counts as due. Watering finishes it first, which
    // clears the pests; without that step the plot would be refused as infested and waters would
    // stay at 0.
    state.slots[0].shooUntil = gardenNow;
    state.inventory.items.set("watercan", 1);

    const BatchLogs logs = waterSlots(state, {0}, gardenNow);

    EXPECT_EQ(logs.acted, 1);
    EXPECT_FALSE(state.slots[0].pest);
    EXPECT_FALSE(state.slots[0].shooUntil.has_value());
    EXPECT_TRUE(state.slots[0].shooYieldPenalty);
    EXPECT_EQ(state.slots[0].waters, 1);
}

// ---------------------------------------------------------------- fertilising

TEST_F(Garden, Fertilize_TiredPlant_FertilisesAndLiftsTheSoil)
{
    state.slots[0] = plantPlot("carrot", gardenNow, "loam", "tired");
    state.inventory.items.set("fertilizer", 2);

    // The time is five milliseconds after planting, so the moodAt check below cannot be met by the
    // planting time.
    const ActionResult result = fertilizeSlot(state, 0, gardenNow + 5);

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(*result.message, "fertilized 🥕 @1 · −1🧴 · soil → 🟢 Fresh");
    EXPECT_TRUE(state.slots[0].fert);
    // Fertilising lifts the soil by one step, the reverse of what planting does to it.
    EXPECT_EQ(state.slots[0].moodId, "fresh");
    EXPECT_EQ(state.slots[0].moodAt, gardenNow + 5);
    EXPECT_EQ(state.inventory.items.get("fertilizer"), 1);
}

TEST_F(Garden, Fertilize_FreshPlantWithPests_FertilisesWithoutMoodNote)
{
    state.slots[0] = plantPlot("carrot", gardenNow);
    // Pests stop watering and harvesting but not fertilising.
    state.slots[0].pest = true;
    state.inventory.items.set("fertilizer", 1);

    const ActionResult result = fertilizeSlot(state, 0, gardenNow);

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(*result.message, "fertilized 🥕 @1 · −1🧴");
    // Fresh soil is not lifted to blessed, and since the mood stays the same the message has no
    // soil part.
    EXPECT_EQ(state.slots[0].moodId, "fresh");
}

// ---------------------------------------------------------------- spraying and shooing

TEST_F(Garden, Spray_DuringRunningShoo_ClearsPestsWithoutPenalty)
{
    state.slots[0] = plantPlot("carrot", gardenNow);
    state.slots[0].pest = true;
    // The shoo still has a second to run, so spraying cuts it short. The timer goes away together
    // with the pests, and because the shoo never finished, no yield penalty is set.
    state.slots[0].shooUntil = gardenNow + 1000;
    state.inventory.items.set("pesticide", 1);

    const ActionResult result = spraySlot(state, 0, gardenNow);

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(*result.message, "sprayed 🥕 @1 · pests gone · −1🧪");
    EXPECT_FALSE(state.slots[0].pest);
    EXPECT_FALSE(state.slots[0].shooUntil.has_value());
    EXPECT_FALSE(state.slots[0].shooYieldPenalty);
    EXPECT_FALSE(state.inventory.items.contains("pesticide"));
}

TEST_F(Garden, Spray_ShooAlreadyDue_FinishesItAndFindsNoPests)
{
    state.slots[0] = plantPlot("carrot", gardenNow);
    state.slots[0].pest = true;
    // This shoo ended a millisecond ago. Spraying first finishes it, which clears the pests and
    // sets the penalty, and then finds nothing to spray. So an answer with an error can still come
    // with a changed plot, though the pesticide is not used up.
    state.slots[0].shooUntil = gardenNow - 1;
    state.inventory.items.set("pesticide", 1);

    const ActionResult result = spraySlot(state, 0, gardenNow);

    EXPECT_EQ(result.error, "slot 1 has no pests");
    EXPECT_TRUE(state.slots[0].shooYieldPenalty);
    EXPECT_EQ(state.inventory.items.get("pesticide"), 1);
}

TEST_F(Garden, Shoo_InfestedPlant_StartsTwentyMinuteShooAndKeepsPests)
{
    state.slots[0] = plantPlot("carrot", gardenNow);
    state.slots[0].pest = true;

    const ActionResult result = shooSlot(state, 0, gardenNow);

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(*result.message, "shooing 🐛 @1 by hand · 20m · harvest −1");
    // Twenty minutes in milliseconds: 20 × 60 × 1000 = 1200000.
    EXPECT_EQ(state.slots[0].shooUntil, gardenNow + 1200000);
    // Starting a shoo only sets the timer. The pests leave and the penalty is set when the shoo is
    // finished, so both checks guard against doing that work too early.
    EXPECT_TRUE(state.slots[0].pest);
    EXPECT_FALSE(state.slots[0].shooYieldPenalty);
}

TEST(GardenShoo, FinishShooIfDue_OnlyEndsAShooThatHasRunItsTime)
{
    struct Case {
        bool pest;
        // Empty when no shoo was started on the plot.
        std::optional<std::int64_t> until;
        bool finished;
    };
    // A shoo finishes only when the plot has pests and a timer that is at or before the current
    // time. The first three cases lie on, just before and just after that limit; the last two each
    // lack one of the conditions.
    const std::vector<Case> cases{
        {true, gardenNow, true},
        {true, gardenNow - 1, true},
        {true, gardenNow + 1, false},
        {true, std::nullopt, false},
        {false, gardenNow - 1, false},
    };
    for (const Case& c : cases) {
        PlotSlot slot = plantPlot("carrot");
        slot.pest = c.pest;
        slot.shooUntil = c.until;
        const PlotSlot before = slot;

        EXPECT_EQ(finishShooIfDue(slot, gardenNow), c.finished);
        if (c.finished) {
            EXPECT_FALSE(slot.pest);
            EXPECT_FALSE(slot.shooUntil.has_value());
            EXPECT_TRUE(slot.shooYieldPenalty);
        } else {
            // When nothing is due the plot must stay exactly as it was. In the case without pests
            // even the old timer is kept.
            EXPECT_EQ(slot, before);
        }
    }
}

TEST_F(Garden, TickShoo_EndsDueShoosInPlotOrderAndCountsThem)
{
    // The three plots are infested alike; the timers below decide which of them finish.
    for (std::size_t i : {1u, 4u, 6u}) {
        state.slots[i] = plantPlot(i == 4 ? "tomato" : "carrot", gardenNow);
        state.slots[i].pest = true;
    }
    // One timer has passed, one ends exactly now and one lies ahead, so indexes 1 and 4 finish and
    // index 6 keeps its pests.
    state.slots[1].shooUntil = gardenNow - 10;
    state.slots[4].shooUntil = gardenNow;
    state.slots[6].shooUntil = gardenNow + 10;

    const std::vector<GameLogLine> lines = tickShoo(state, gardenNow);

    const std::vector<GameLogLine> expected{
        {"✋ 🐛 gone @2 · harvest −1 (min 1)", "success"},
        {"✋ 🐛 gone @5 · harvest −1 (min 1)", "success"},
    };
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(state.stats.pestsCleared, 2);
    EXPECT_TRUE(state.slots[4].shooYieldPenalty);
    EXPECT_TRUE(state.slots[6].pest);
    // A finished shoo has no timer left, so a second tick at the same time must not report it
    // again.
    EXPECT_TRUE(tickShoo(state, gardenNow).empty());
}

// ---------------------------------------------------------------- harvesting

TEST_F(Garden, Harvest_FertilisedWateredCarrot_Yields6)
{
    state.slots[0] = plantPlot("carrot");
    state.slots[0].fert = true;
    state.slots[0].waters = 4;

    // Fertiliser acts first and each step rounds up: 3 × 1.4 = 4.2 gives 5, then 5 × 1.08 = 5.4
    // gives 6. Rounding only once at the end would give 5, from 4.536.
    const BatchLogs logs = harvestFirst(0.5);

    const std::vector<GameLogLine> expected{
        {"harvest 🥕 ×6 → stock 🧴 · +1xp · 🟫 Loam · 🟢 Fresh · plant again or sell @2$", "success"},
    };
    EXPECT_EQ(logs.lines, expected);
    // Harvests are reported through harvestedQty and harvestedIds; acted stays 0 for them.
    EXPECT_EQ(logs.acted, 0);
    EXPECT_EQ(logs.harvestedQty, 6);
    EXPECT_EQ(logs.harvestedIds, std::vector<std::string>{"carrot"});
    EXPECT_EQ(stockCount(state, "carrot"), 6);
    // This counts harvested plots, not pieces, so it is 1 although six carrots came in.
    EXPECT_EQ(state.harvested, 1);
    EXPECT_EQ(state.farmXp, 1);
    // The plot is emptied but keeps its soil and mood, and moodAt moves to the harvest time.
    EXPECT_EQ(state.slots[0], emptyPlot("loam", "fresh", gardenNow));
}

TEST_F(Garden, Harvest_YieldFollowsCropCareSkillAndSoil)
{
    struct Case {
        std::string crop;
        std::string soil;
        std::string mood;
        bool fert;
        std::int64_t waters;
        std::int64_t yieldSkill;
        std::int64_t expected;
    };
    // Care rounds up at each step, the skill is added next, and only then does the soil factor
    // apply, rounded to the nearest whole number. The last case depends on that order: (11 + 2) ×
    // 1.536 gives 20, while adding the skill after the soil would give 17 + 2 = 19.
    const std::vector<Case> cases{
        {"carrot", "loam", "fresh", false, 0, 0, 3},
        {"carrot", "loam", "fresh", true, 0, 0, 5},      // ceil(4.2)
        {"carrot", "loam", "fresh", false, 4, 0, 4},     // ceil(3.24)
        {"carrot", "loam", "fresh", false, 3, 0, 3},     // only a full watering counts
        {"carrot", "sand", "exhausted", true, 4, 0, 4},  // 6 × 0.88 × 0.78 = 4.12
        {"grass", "sand", "exhausted", false, 0, 0, 1},  // 2 × 0.6864 = 1.37
        {"carrot", "rich", "blessed", false, 0, 0, 5},   // 3 × 1.536 = 4.61
        {"carrot", "clay", "tired", false, 0, 0, 3},     // 3 × 1.0856 = 3.26
        {"carrot", "bogus", "weird", false, 0, 0, 3},    // unknown ids read as loam and fresh
        {"carrot", "loam", "fresh", false, 0, 1, 4},
        {"carrot", "loam", "fresh", false, 0, 2, 5},
        {"carrot", "loam", "fresh", true, 4, 2, 8},      // (6 + 2) × 1
        {"coconut", "rich", "blessed", true, 4, 2, 20},  // 7 → 10 → 11, + 2 = 13 × 1.536 = 19.97
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crop + " on " + c.soil + "/" + c.mood + " skill " + std::to_string(c.yieldSkill) +
                     (c.fert ? " fert" : "") + " w" + std::to_string(c.waters));
        // A harvest empties the plot and adds to the stock, so each case needs a new state for its
        // stock check to hold.
        state = test::gardenState();
        state.slots[0] = plantPlot(c.crop, longAgo, c.soil, c.mood);
        state.slots[0].fert = c.fert;
        state.slots[0].waters = c.waters;
        // At tier 0 the upgrade is left out instead of being stored as 0, so these cases also
        // cover a missing entry.
        if (c.yieldSkill > 0) {
            state.upgrades.set("yieldskill", c.yieldSkill);
        }

        // A draw of 0.99 lies far above the bumper chances tested below, so the yield is never
        // doubled here.
        const BatchLogs logs = harvestFirst(0.99);

        EXPECT_EQ(logs.harvestedQty, c.expected);
        EXPECT_EQ(stockCount(state, c.crop), c.expected);
    }
}

TEST_F(Garden, Harvest_BumperDraw_DoublesAfterRoundingWhenBelowTheTierChance)
{
    struct Case {
        std::int64_t harvestSkill;
        double draw;
        bool crit;
    };
    // The draws close in on the chance from both sides. Without the skill it lies between 0.009
    // and 0.011, and at tier 2 between 0.029 and 0.031.
    const std::vector<Case> cases{
        {0, 0.0, true},
        {0, 0.009, true},
        {0, 0.011, false},
        {2, 0.029, true},
        {2, 0.031, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.harvestSkill) + " / " + std::to_string(c.draw));
        state = test::gardenState();
        state.slots[0] = plantPlot("carrot", longAgo, "rich", "blessed");  // 3 × 1.536 rounds to 5
        if (c.harvestSkill > 0) {
            state.upgrades.set("harvestskill", c.harvestSkill);
        }

        const BatchLogs logs = harvestFirst(c.draw);

        ASSERT_EQ(logs.lines.size(), 1u);
        // Doubling comes after rounding: 4.608 becomes 5 and then 10. Doubling first would give
        // 9.216 and so 9.
        EXPECT_EQ(logs.harvestedQty, c.crit ? 10 : 5);
        EXPECT_EQ(logs.lines[0].style, c.crit ? "warning" : "success");
        EXPECT_EQ(logs.lines[0].text.find(" CRIT!") != std::string::npos, c.crit);
    }
}

TEST_F(Garden, Harvest_CritFertAndShoo_AppendFragmentsInOrder)
{
    state.slots[0] = plantPlot("carrot");
    state.slots[0].fert = true;
    state.slots[0].shooYieldPenalty = true;

    // A draw of 0.0 forces the bumper harvest. The order of steps matters: taking the shoo's one
    // before doubling would give 4 × 2 = 8 instead of 9.
    const BatchLogs logs = harvestFirst(0.0);

    // ceil(3 × 1.4) = 5, doubled to 10, one lost to the shoo.
    const std::vector<GameLogLine> expected{
        {"harvest 🥕 ×9 → stock CRIT! 🧴 ✋−1 · +1xp · 🟫 Loam · 🟢 Fresh · plant again or sell @2$", "warning"},
    };
    EXPECT_EQ(logs.lines, expected);
}

TEST_F(Garden, Harvest_ShooPenalty_TakesOneButNeverTheLast)
{
    struct Case {
        std::string crop;
        std::string soil;
        std::string mood;
        double draw;
        std::int64_t expected;
    };
    const std::vector<Case> cases{
        {"carrot", "loam", "fresh", 0.5, 2},
        {"grass", "sand", "exhausted", 0.5, 1},  // 1, and the minimum holds
        {"grass", "sand", "exhausted", 0.0, 1},  // a crit of 1 is 2, less one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.crop);
        state = test::gardenState();
        state.slots[0] = plantPlot(c.crop, longAgo, c.soil, c.mood);
        state.slots[0].shooYieldPenalty = true;

        const BatchLogs logs = harvestFirst(c.draw);

        EXPECT_EQ(logs.harvestedQty, c.expected);
        ASSERT_EQ(logs.lines.size(), 1u);
        // The penalty mark is shown even when the minimum of one holds and nothing was taken off.
        EXPECT_NE(logs.lines[0].text.find(" ✋−1"), std::string::npos);
    }
}

TEST_F(Garden, Harvest_ShooDueOnReadyPlant_HarvestsWithThePenalty)
{
    state.slots[0] = plantPlot("carrot");
    state.slots[0].pest = true;
    // The harvest itself finishes a shoo that is due, with no tick needed before it. The pests
    // then no longer block the plot, and the penalty counts at once: 3 − 1 = 2.
    state.slots[0].shooUntil = gardenNow;

    const BatchLogs logs = harvestFirst(0.5);

    EXPECT_EQ(logs.harvestedQty, 2);
}

TEST_F(Garden, Harvest_CrossingALevel_AddsALevelUpLine)
{
    // The pepper gives 2 xp, and 13 + 2 = 15 is enough for level 2, so the level-up line follows
    // the harvest line.
    state.farmXp = 13;
    state.slots[0] = plantPlot("pepper", longAgo, "clay", "tired");
    // An odd old value, so the check at the end proves that the harvest set moodAt to the current
    // time.
    state.slots[0].moodAt = 77;

    const BatchLogs logs = harvestFirst(0.5);

    // 4 × 1.0856 = 4.34; the soil text is read before the plot empties.
    const std::vector<GameLogLine> expected{
        {"harvest 🫑 ×4 → stock · +2xp · 🧱 Clay · 🟡 Tired · plant again or sell @5$", "success"},
        {"★ farmer level 2! check the shop for new crops", "warning"},
    };
    EXPECT_EQ(logs.lines, expected);
    EXPECT_EQ(state.farmXp, 15);
    EXPECT_EQ(state.slots[0], emptyPlot("clay", "tired", gardenNow));
}

TEST_F(Garden, Harvest_UnreadyInfestedOrEmpty_AnswerLinesAndDrawNothing)
{
    state.slots[1] = plantPlot("carrot", gardenNow);
    state.slots[2] = plantPlot("carrot");
    state.slots[2].pest = true;
    state.slots[3] = plantPlot("carrot", gardenNow);
    state.slots[3].pest = true;
    state.slots[4] = plantPlot("mystery");
    state.slots[5] = obstaclePlot("weed");
    // The whole state is kept for comparison, since a refused harvest may change neither plots nor
    // stock nor totals.
    const GameState before = state;
    ScriptedRandom random;

    // Ripeness is checked before pests. The infested plot at index 3 is still growing and reads as
    // not ready, while the ripe one at index 2 is called infested. Empty plots, unknown crops,
    // obstacles and indexes past the field also read as not ready.
    const BatchLogs logs = harvestSlots(state, {0, 1, 2, 3, 4, 5, 40}, gardenNow, random);

    const std::vector<GameLogLine> expected{
        {"slot 1 not ready", "warning"},
        {"slot 2 not ready", "warning"},
        {"slot 3 infested — spray or shoo before harvest", "warning"},
        {"slot 4 not ready", "warning"},
        {"slot 5 not ready", "warning"},
        {"slot 6 not ready", "warning"},
        {"slot 41 not ready", "warning"},
    };
    EXPECT_EQ(logs.lines, expected);
    EXPECT_EQ(logs.harvestedQty, 0);
    EXPECT_TRUE(logs.harvestedIds.empty());
    EXPECT_EQ(random.doublesDrawn(), 0);
    EXPECT_EQ(state, before);
}

TEST_F(Garden, Harvest_SeveralPlots_OneDrawEachAndTotalsInOrder)
{
    state.slots[3] = plantPlot("grass");
    state.slots[1] = plantPlot("carrot");
    state.slots[2] = plantPlot("carrot", gardenNow);
    // Two draws for three plots: the unripe one at index 2 must take none, or the carrot would be
    // left without its draw.
    ScriptedRandom random{{0.5, 0.0}, {}};

    // Plots are harvested in the order given, not in field order. Grass takes 0.5 and yields 2,
    // then the carrot takes 0.0 and yields 3 × 2 = 6. In field order the total would be 3 + 4 = 7
    // instead of 8.
    const BatchLogs logs = harvestSlots(state, {3, 2, 1}, gardenNow, random);

    EXPECT_TRUE(random.drained());
    EXPECT_EQ(logs.harvestedIds, (std::vector<std::string>{"grass", "carrot"}));
    EXPECT_EQ(logs.harvestedQty, 2 + 6);
    EXPECT_EQ(logs.lines.size(), 3u);
    EXPECT_EQ(logs.lines[1].text, "slot 3 not ready");
    EXPECT_EQ(state.harvested, 2);
    EXPECT_EQ(state.farmXp, 2);
}

// ---------------------------------------------------------------- obstacles

TEST(GardenObstacle, GetObstacle_ReadsTheTableWithStoneAsFallback)
{
    // The pointer is checked with an assert first, because the next line reads through it.
    ASSERT_NE(getObstacle(obstaclePlot("weed")), nullptr);
    EXPECT_EQ(getObstacle(obstaclePlot("weed"))->id, "weed");
    EXPECT_EQ(getObstacle(obstaclePlot("beehive"))->id, "beehive");
    // An obstacle id that is not in the table is treated as stone, so such a plot can still be
    // handled as an obstacle.
    ASSERT_NE(getObstacle(obstaclePlot("boulder")), nullptr);
    EXPECT_EQ(getObstacle(obstaclePlot("boulder"))->id, "stone");
    // Null means that the plot holds no obstacle, whether it is empty or planted.
    EXPECT_EQ(getObstacle(emptyPlot()), nullptr);
    EXPECT_EQ(getObstacle(plantPlot("carrot")), nullptr);
}

TEST_F(Garden, Dig_Stone_Costs28KeepsSoilAndDrawsNothing)
{
    state.credits = 100;
    state.slots[0] = obstaclePlot("stone", "clay", "exhausted");
    ScriptedRandom random;

    const ActionResult result = clearObstacle(state, 0, gardenNow, false, random);

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(*result.message, "cleared 🪨 Stone @1 (−28) · 🧱 Clay");
    // The fallback is the opposite of the expected value, so a missing entry fails the check as a
    // wrong one would. The hive test below uses true for the same reason.
    EXPECT_TRUE(result.data.boolOr("dug", false));
    EXPECT_EQ(state.credits, 72);
    EXPECT_EQ(state.dug, 1);
    // Digging keeps the soil kind but resets an exhausted mood to fresh.
    EXPECT_EQ(state.slots[0], emptyPlot("clay", "fresh", gardenNow));
    EXPECT_EQ(random.doublesDrawn(), 0);
}

TEST_F(Garden, Dig_Weed_LootFollowsTheTwoDraws)
{
    struct Case {
        std::vector<double> draws;
        std::string loot;
        std::int64_t watercans;
        std::int64_t fertilizers;
    };
    // The first draw decides whether there is loot: 0.34 finds some, 0.35 does not. The second
    // chooses what it is: 0.49 gives water and 0.5 gives fertiliser. A failed first draw must not
    // be followed by a second, so the last case scripts only one.
    const std::vector<Case> cases{
        {{0.34, 0.49}, " · found 💧", 1, 0},
        {{0.0, 0.5}, " · found 🧴", 0, 1},
        {{0.35}, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loot);
        state = test::gardenState();
        // Exactly the price of a weed, which shows that spending the last credit is allowed.
        state.credits = 10;
        state.slots[2] = obstaclePlot("weed");
        ScriptedRandom random;
        for (double draw : c.draws) {
            random.queueDouble(draw);
        }

        const ActionResult result = clearObstacle(state, 2, gardenNow, false, random);

        ASSERT_TRUE(result.ok);
        EXPECT_EQ(*result.message, "cleared 🌿 Wild Weeds @3 (−10) · 🟫 Loam" + c.loot);
        EXPECT_TRUE(random.drained());
        EXPECT_EQ(state.credits, 0);
        EXPECT_EQ(state.inventory.items.get("watercan"), c.watercans);
        EXPECT_EQ(state.inventory.items.get("fertilizer"), c.fertilizers);
    }
}

TEST_F(Garden, Blast_Stone_RollsSoilWithRichFavouredAndCountsADig)
{
    state.slots[0] = obstaclePlot("stone", "loam", "fresh");
    state.inventory.items.set("dynamite", 1);
    // 0.93 × 108 passes loam, sand and clay (96) and lands on rich; unfavoured it would be clay.
    ScriptedRandom random{{0.93}, {}};

    const ActionResult result = clearObstacle(state, 0, gardenNow, true, random);

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(*result.message, "blasted 🪨 Stone @1 · −1💣 · revealed 💚 Rich earth");
    EXPECT_TRUE(result.data.boolOr("dug", false));
    // A blast leaves the soil tired, whereas digging leaves it fresh.
    EXPECT_EQ(state.slots[0], emptyPlot("rich", "tired", gardenNow));
    EXPECT_EQ(state.dug, 1);
    EXPECT_FALSE(state.inventory.items.contains("dynamite"));
}

TEST_F(Garden, Blast_Hive_KeepsSoilLosesTheHiveAndIsNoDig)
{
    state.slots[0] = obstaclePlot("beehive", "clay", "blessed");
    state.inventory.items.set("dynamite", 2);
    // A hive keeps its soil, so no soil is rolled and the script can stay empty.
    ScriptedRandom random;

    const ActionResult result = clearObstacle(state, 0, gardenNow, true, random);

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(*result.message, "blasted 🐝 Hive @1 · −1💣 · hive lost · 🧱 Clay");
    EXPECT_FALSE(result.data.boolOr("dug", true));
    // The clay stays, but the blast turns even blessed soil tired.
    EXPECT_EQ(state.slots[0], emptyPlot("clay", "tired", gardenNow));
    // Only the stone blast above counts as a dig; a lost hive does not raise the total.
    EXPECT_EQ(state.dug, 0);
    EXPECT_EQ(state.inventory.items.get("dynamite"), 1);
    EXPECT_EQ(random.doublesDrawn(), 0);
}

// ---------------------------------------------------------------- hives

TEST_F(Garden, PlaceHive_OnEmptyPlot_BecomesHiveKeepingTheSoil)
{
    state.inventory.items.set("beehive", 2);
    // The unusual moodAt value has to survive, because placing a hive takes no time argument and
    // leaves the soil's mood and its time alone.
    state.slots[5] = emptyPlot("sand", "tired", 1234);

    const ActionResult result = placeHive(state, 5);

    ASSERT_TRUE(result.ok);
    EXPECT_EQ(*result.message, "placed 🐝 Hive @6 (hives ×1)");
    PlotSlot expected = obstaclePlot("beehive", "sand", "tired");
    expected.moodAt = 1234;
    EXPECT_EQ(state.slots[5], expected);
    EXPECT_EQ(state.inventory.items.get("beehive"), 1);
}

// ---------------------------------------------------------------- refusals

using Act = std::function<ActionResult(GameState&)>;

// One refused action: what was tried, and the answer.
struct Refusal {
    std::string what;
    Act act;
    std::string error;
};

// A field set up for one rule, and the refusals it answers there.
struct RefusalField {
    // Sets up a new garden state before the refusals run; it may only make changes that all of
    // them can share.
    std::function<void(GameState&)> arrange;
    std::vector<Refusal> refusals;
};

Act plantAt(std::string plantId, std::int64_t index)
{
    // The values are copied into the function, since it runs long after this call and its
    // parameters are gone.
    return [plantId, index](GameState& s) { return plantSeed(s, plantId, index, gardenNow); };
}
Act fertilizeAt(std::int64_t index)
{
    return [index](GameState& s) { return fertilizeSlot(s, index, gardenNow); };
}
Act sprayAt(std::int64_t index)
{
    return [index](GameState& s) { return spraySlot(s, index, gardenNow); };
}
Act shooAt(std::int64_t index)
{
    return [index](GameState& s) { return shooSlot(s, index, gardenNow); };
}
// A refused dig or blast draws nothing: the empty script fails the test on any draw.
Act clearAt(std::int64_t index, bool blast)
{
    return [index, blast](GameState& s) {
        // The script is made anew for each call, so no draw can carry over from one refusal to the
        // next.
        ScriptedRandom random;
        return clearObstacle(s, index, gardenNow, blast, random);
    };
}
Act placeHiveAt(std::int64_t index)
{
    return [index](GameState& s) { return placeHive(s, index); };
}

TEST_F(Garden, Refusals_EveryRule_AnswerTheirMessageAndChangeNothing)
{
    const std::vector<RefusalField> fields{
        {[](GameState& s) {
             // Only grass is in stock, so the other seeds are refused for their own reasons on an
             // empty plot, while grass gets as far as the plot checks. A plant on the plot counts
             // as occupied and an obstacle as blocked.
             s.inventory.stock.set("grass", 5);
             s.slots[1] = plantPlot("clover", gardenNow);
             s.slots[2] = obstaclePlot("stone");
         },
         {
             {"plant kale @1", plantAt("kale", 0), "unknown plant \"kale\""},
             {"plant carrot @1", plantAt("carrot", 0), "no carrot in stock — shop buy carrot"},
             {"plant onion @1", plantAt("onion", 0), "onion locked — check shop for the level gate"},
             {"plant grass @25", plantAt("grass", 24), "bad slot"},
             {"plant grass @0", plantAt("grass", -1), "bad slot"},
             {"plant grass on a stone", plantAt("grass", 2), "slot 3 blocked"},
             {"plant grass on clover", plantAt("grass", 1), "slot 2 occupied"},
         }},
        {[](GameState& s) {
             // There is no fertiliser in this field, yet only the growing, unfertilised carrot at
             // index 3 is refused for that. The state of the plot is therefore checked before the
             // tools.
             s.slots[1] = plantPlot("carrot", gardenNow);
             s.slots[1].fert = true;
             s.slots[2] = plantPlot("carrot", longAgo);
             s.slots[3] = plantPlot("carrot", gardenNow);
             s.slots[4] = plantPlot("mystery", gardenNow);
             s.slots[5] = obstaclePlot("weed");
         },
         {
             {"fert an empty plot", fertilizeAt(0), "slot 1 empty"},
             {"fert a fertilised crop", fertilizeAt(1), "slot 2 already fertilized"},
             {"fert a ripe crop", fertilizeAt(2), "already ready — harvest"},
             {"fert without fertiliser", fertilizeAt(3), "no fertilizer — tools buy fertilizer"},
             {"fert an unknown crop", fertilizeAt(4), "slot 5 empty"},
             {"fert a weed", fertilizeAt(5), "slot 6 empty"},
             {"fert past the field", fertilizeAt(24), "slot 25 empty"},
         }},
        {[](GameState& s) {
             // The field has no pesticide either, and again the plot is checked first. The unknown
             // crop has pests but still reads as empty, and index −1 is named slot 0.
             s.slots[1] = plantPlot("carrot", gardenNow);
             s.slots[2] = plantPlot("carrot", gardenNow);
             s.slots[2].pest = true;
             s.slots[3] = plantPlot("mystery", gardenNow);
             s.slots[3].pest = true;
         },
         {
             {"spray an empty plot", sprayAt(0), "slot 1 empty"},
             {"spray a crop without pests", sprayAt(1), "slot 2 has no pests"},
             {"spray without pesticide", sprayAt(2), "no pesticide — tools buy pesticide"},
             {"spray an unknown crop", sprayAt(3), "slot 4 empty"},
             {"spray before the field", sprayAt(-1), "slot 0 empty"},
         }},
        {[](GameState& s) {
             s.slots[1] = plantPlot("carrot", gardenNow);
             s.slots[2] = plantPlot("carrot", gardenNow);
             s.slots[2].pest = true;
             // 61000 ms is one minute and one second, the time left in the message. A shoo that is
             // running is not started again.
             s.slots[2].shooUntil = gardenNow + 61000;
         },
         {
             {"shoo an empty plot", shooAt(0), "slot 1 empty"},
             {"shoo a crop without pests", shooAt(1), "slot 2 has no pests"},
             {"shoo while a shoo runs", shooAt(2), "already shooing @3 · 1m1s left"},
             {"shoo past the field", shooAt(30), "slot 31 empty"},
         }},
        {[](GameState& s) {
             // The credits are set so that the dig refusals come from the kind of plot and not
             // from the price. Digging a hive is ruled out altogether, while blasting one only
             // lacks the charges.
             s.credits = 100;
             s.slots[1] = plantPlot("carrot");
             s.slots[2] = obstaclePlot("beehive");
             s.slots[3] = obstaclePlot("stump");
         },
         {
             {"dig an empty plot", clearAt(0, false), "slot 1 is not an obstacle"},
             {"blast a crop", clearAt(1, true), "slot 2 is not an obstacle"},
             {"dig past the field", clearAt(24, false), "slot 25 is not an obstacle"},
             {"dig a hive", clearAt(2, false), "slot 3 is a hive — dig won't work. blast it (the hive is lost)"},
             {"blast a stump without charges", clearAt(3, true), "no blast charges"},
             {"blast a hive without charges", clearAt(2, true), "no blast charges"},
         }},
        {[](GameState& s) {
             // One credit below the 48 that a stump costs, the other side of the limit from the
             // weed test, where the exact price is enough.
             s.credits = 47;
             s.slots[1] = plantPlot("carrot");
             s.slots[2] = obstaclePlot("beehive");
             s.slots[3] = obstaclePlot("stump");
         },
         {
             {"dig a stump 1$ short", clearAt(3, false), "need 48$ (have 47$)"},
         }},
        {[](GameState& s) {
             // Without a hive in the tools the plot is not examined, so even index 99 gets the
             // message about tools.
             s.slots[1] = plantPlot("carrot");
             s.slots[2] = obstaclePlot("weed");
         },
         {
             {"place a hive without one", placeHiveAt(0), "no hive in tools — tools buy beehive"},
             {"place a hive without one past the field", placeHiveAt(99), "no hive in tools — tools buy beehive"},
         }},
        {[](GameState& s) {
             // With one hive at hand the plot checks are reached, and the same kind of index now
             // answers bad slot.
             s.inventory.items.set("beehive", 1);
             s.slots[1] = plantPlot("carrot");
             s.slots[2] = obstaclePlot("weed");
         },
         {
             {"place a hive past the field", placeHiveAt(24), "bad slot"},
             {"place a hive before the field", placeHiveAt(-1), "bad slot"},
             {"place a hive on a crop", placeHiveAt(1), "slot 2 occupied"},
             {"place a hive on a weed", placeHiveAt(2), "slot 3 blocked"},
         }},
    };

    for (const RefusalField& field : fields) {
        // One farm serves all refusals of a field. That works because none of them may change it,
        // so their order does not matter.
        GameState farm = test::gardenState();
        field.arrange(farm);
        // The copy is taken after the set-up, so the comparison covers only what the refused
        // actions do.
        const GameState before = farm;
        for (const Refusal& refusal : field.refusals) {
            SCOPED_TRACE(refusal.what);  // names the case of a draw the script refuses
            const ActionResult result = refusal.act(farm);
            // These checks do not end the test on failure, so one wrong answer does not hide the
            // refusals after it.
            EXPECT_FALSE(result.ok) << refusal.what;
            EXPECT_EQ(result.error, refusal.error) << refusal.what;
            EXPECT_EQ(farm, before) << refusal.what;
        }
    }
}

} // namespace
} // namespace qm
