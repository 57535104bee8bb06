/*
 * Checks how a farm's state turns into a list of coming moments and what is made of that list.
 * upcomingEvents puts crops, dishes, the quest, the weather and customers in order of time;
 * soonestReady and ReadyWatch work on the result, while ripeningLine makes text from slot indexes.
 * ReadyWatch remembers what it has told, so the order of its calls matters. Indexes start at 0:
 * slot 14 is plot @15 in the text.
 */
#include "game/ready_watch.h"
#include "game/upcoming.h"
#include "game/upcoming_texts.h"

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
using test::plantPlot;

constexpr std::int64_t kClover = 74000;
constexpr std::int64_t kCarrot = 100000;

// Ripe clover @2, clover @15 in 24 s, carrot @5 in 60 s, a crop the tables do
// not know @21, fodder done on burner 1 in 45 s, a customer for half an hour,
// the next quest in two minutes and the weather in five.
GameState busyFarm()
{
    GameState state = test::gardenState();
    state.slots[1] = plantPlot("clover", gardenNow - kClover - 5000);
    state.slots[14] = plantPlot("clover", gardenNow - kClover + 24000);
    state.slots[4] = plantPlot("carrot", gardenNow - kCarrot + 60000);
    state.slots[20] = plantPlot("mystery", gardenNow - 1000);
    state.kitchen.burners[0] = BurnerJob{"fodder", gardenNow, gardenNow + 45000, false, std::nullopt};
    state.kitchen.counter.customers.push_back(
        Customer{"c-1", "🧔", "Rye", "fodder", 1, 10, gardenNow, gardenNow + 30 * 60 * 1000});
    state.questReadyAt = gardenNow + 120000;
    return state;
}

TEST(Upcoming, BusyFarm_EveryMomentSoonestFirst_UnknownCropLeftOut)
{
    // A past moment stays in the list, at its front, so whoever wants coming ones has to compare
    // with now.
    const std::vector<UpcomingEvent> expected{
        {UpcomingKind::crop, gardenNow - 5000, 1},        {UpcomingKind::crop, gardenNow + 24000, 14},
        {UpcomingKind::dish, gardenNow + 45000, 0},       {UpcomingKind::crop, gardenNow + 60000, 4},
        {UpcomingKind::quest, gardenNow + 120000, 0},     {UpcomingKind::weather, gardenNow + 300000, 0},
        {UpcomingKind::customer, gardenNow + 1800000, 0},
    };
    EXPECT_EQ(upcomingEvents(busyFarm(), gardenNow), expected);
}

TEST(Upcoming, ActiveQuest_NoQuestMoment_SameMomentsOrderedByKindThenIndex)
{
    GameState state = test::gardenState();
    state.quest = QuestState{"water", std::nullopt, 3, 10, 5, "Water plants 3×", 0, "q"};
    // This would come first, at 50 s, but no quest moment is listed while a quest is active.
    state.questReadyAt = gardenNow + 50000;
    // Slot 9, slot 2 and the weather share one moment, 300 s ahead. Ties put the crops before the
    // weather and the lower slot first, whatever the order of planting here.
    state.slots[9] = plantPlot("carrot", gardenNow - kCarrot + 300000);
    state.slots[2] = plantPlot("carrot", gardenNow - kCarrot + 300000);
    const std::vector<UpcomingEvent> expected{{UpcomingKind::crop, gardenNow + 300000, 2},
                                              {UpcomingKind::crop, gardenNow + 300000, 9},
                                              {UpcomingKind::weather, gardenNow + 300000, 0}};
    EXPECT_EQ(upcomingEvents(state, gardenNow), expected);
}

TEST(Upcoming, RipeningMoment_AgreesWithTheCropsReadinessAtTheEdges)
{
    GameState state = test::gardenState();
    state.slots[0] = plantPlot("clover", gardenNow - kClover);       // ripe this very moment
    state.slots[3] = plantPlot("clover", gardenNow - kClover + 1);   // one millisecond short
    state.slots[6] = plantPlot("clover");
    state.slots[6].plantedAt.reset();                                // counts as planted now
    const std::vector<UpcomingEvent> events = upcomingEvents(state, gardenNow);
    // Three crops and the weather. The events below are read by index, so a shorter list must stop
    // the test.
    ASSERT_EQ(events.size(), 4U);
    EXPECT_EQ(events[0], (UpcomingEvent{UpcomingKind::crop, gardenNow, 0}));
    EXPECT_EQ(events[1], (UpcomingEvent{UpcomingKind::crop, gardenNow + 1, 3}));
    EXPECT_EQ(events[2], (UpcomingEvent{UpcomingKind::crop, gardenNow + kClover, 6}));
}

TEST(Upcoming, SoonestReady_SkipsWhatIsDoneAndWhatMakesNothingReady)
{
    EXPECT_EQ(soonestReady(upcomingEvents(busyFarm(), gardenNow), gardenNow),
              (UpcomingEvent{UpcomingKind::crop, gardenNow + 24000, 14}));

    GameState quiet = test::gardenState();
    quiet.slots[0] = plantPlot("clover");
    // The customer leaving in 9 s and the coming weather make nothing ready, and the clover is
    // ripe already, so no event is left to return.
    quiet.kitchen.counter.customers.push_back(Customer{"c-1", "🧔", "Rye", "fodder", 1, 10, gardenNow, gardenNow + 9000});
    EXPECT_EQ(soonestReady(upcomingEvents(quiet, gardenNow), gardenNow), std::nullopt);
}

class UpcomingTexts : public test::GardenFixture {};

TEST_F(UpcomingTexts, RipeningLine_PlotsGroupedByCropInTheOrderTheyCome_BothLanguages)
{
    state.slots[1] = plantPlot("clover");
    state.slots[6] = plantPlot("clover");
    state.slots[4] = plantPlot("carrot");
    // Clover 1 and 6 form one group although carrot 4 stands between them. Groups follow the first
    // plot of their kind, so {4, 1} starts with the carrot.
    EXPECT_EQ(ripeningLine(state, {1, 4, 6}), "🧺 ready: ☘️ Clover @2 @7 · 🥕 Carrot @5");
    EXPECT_EQ(ripeningLine(state, {4, 1}), "🧺 ready: 🥕 Carrot @5 · ☘️ Clover @2");
    // No plots means no line at all, not a bare heading.
    EXPECT_EQ(ripeningLine(state, {}), std::nullopt);
    L10n::setLang(AppLang::pl);
    EXPECT_EQ(ripeningLine(state, {1, 4, 6}), "🧺 gotowe: ☘️ Koniczyna @2 @7 · 🥕 Marchew @5");
}

TEST(ReadyWatch, EachCropAndDishToldOnce_APlotPlantedAgainRipensAnew)
{
    GameState state = busyFarm();
    ReadyWatch watch;
    std::int64_t now = gardenNow;
    // Captures by reference, so later changes of now and state count, and the one watch keeps its
    // memory between looks.
    const auto look = [&] { return watch.newlyReady(state, upcomingEvents(state, now), now); };

    EXPECT_EQ(look(), (std::vector<UpcomingEvent>{{UpcomingKind::crop, gardenNow - 5000, 1}}));
    EXPECT_EQ(look(), std::vector<UpcomingEvent>{});

    now = gardenNow + 60000;
    // The order is by kind, then slot, not by time: carrot 4 at 60 s precedes clover 14 at 24 s.
    // The carrot ripens at this very moment and already counts.
    EXPECT_EQ(look(), (std::vector<UpcomingEvent>{{UpcomingKind::crop, gardenNow + 60000, 4},
                                                  {UpcomingKind::crop, gardenNow + 24000, 14},
                                                  {UpcomingKind::dish, gardenNow + 45000, 0}}));

    // Harvested and planted again long ago: ripe at once, and told again.
    state.slots[1] = plantPlot("clover", gardenNow - 500000);
    // The plot's moment is now 426 s before gardenNow instead of the 5 s told at first, so it
    // counts as a new ripening even though it lies further back.
    EXPECT_EQ(look(), (std::vector<UpcomingEvent>{{UpcomingKind::crop, gardenNow - 500000 + kClover, 1}}));
    EXPECT_EQ(look(), std::vector<UpcomingEvent>{});
}

} // namespace
} // namespace qm
