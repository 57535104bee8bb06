// What a screen reader says for a plot, in both languages: its number, what
// is on it and how it stands, in words.
#include "panels/garden_panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "l10n/l10n.h"
#include "support/garden_fixture.h"

namespace qm {
namespace {

using test::gardenNow;

// One plot condition with the exact text expected in each language. The situation is a label that
// shows up when a check fails.
struct PlotNameCase {
    const char* situation;
    PlotSlot slot;
    const char* english;
    const char* polish;
};

std::vector<PlotNameCase> plotNameCases()
{
    // Times are in milliseconds: this carrot was planted 40 seconds ago, and the shooing row's end
    // at gardenNow + 600'000 is read out as 10m. The one watering set here is the 1 in "watered
    // 1/4".
    PlotSlot watered = test::plantPlot("carrot", gardenNow - 40'000);
    watered.waters = 1;
    return {
        {"ready", test::plantPlot("carrot"), "slot 7, Carrot, ready", "poletko 7, Marchew, gotowe"},
        {"growing", watered, "slot 7, Carrot, 48s left, watered 1/4", "poletko 7, Marchew, zostało 48s, podlane 1/4"},
        {"pests", test::pestPlot("carrot"), "slot 7, Carrot, pests — spray or shoo",
         "poletko 7, Marchew, szkodniki — opryskaj lub przegoń"},
        {"shooing", test::pestPlot("carrot", test::longAgo, gardenNow + 600'000),
         "slot 7, Carrot, pests, shooing by hand, 10m left",
         "poletko 7, Marchew, szkodniki, przeganianie ręczne, zostało 10m"},
        {"obstacle", test::obstaclePlot("stone"), "slot 7, Stone, dig 28$", "poletko 7, Kamień, kopanie 28$"},
        {"hive", test::obstaclePlot("beehive"), "slot 7, Hive, blast only", "poletko 7, Ul, tylko wysadzenie"},
        {"empty", test::emptyPlot("sand", "tired"), "slot 7, empty, Sand, Tired", "poletko 7, puste, Piasek, gleba Zmęczona"},
        {"unknown crop", test::plantPlot("moonbean"), "slot 7, unknown plant", "poletko 7, nieznana roślina"},
    };
}

class PlotNameTest : public ::testing::Test {
protected:
    // The language is set through a static call and outlasts a test, so a case ending in Polish,
    // or stopping halfway, would otherwise leak it into the tests that follow.
    void TearDown() override { L10n::setLang(AppLang::en); }
};

TEST_F(PlotNameTest, EachCondition_SaysNumberCropAndStandingInWords_InBothLanguages)
{
    for (const PlotNameCase& c : plotNameCases()) {
        GameState state = test::gardenState();
        // Index 6 is spoken as number 7, since indexes start at zero and the spoken numbers at
        // one. The state is built anew for each case, so no earlier slot lingers.
        state.slots[6] = c.slot;
        L10n::setLang(AppLang::en);
        EXPECT_EQ(plotName(state, 6, gardenNow), c.english) << c.situation;
        L10n::setLang(AppLang::pl);
        EXPECT_EQ(plotName(state, 6, gardenNow), c.polish) << c.situation;
    }
}

TEST_F(PlotNameTest, IndexOutsideTheField_SaysNothing)
{
    const GameState state = test::gardenState();
    // Both sides of the range are tried: an index too high and a negative one. Either gives an
    // empty string instead of a name for a plot that does not exist.
    EXPECT_EQ(plotName(state, 24, gardenNow), "");
    EXPECT_EQ(plotName(state, -1, gardenNow), "");
}

} // namespace
} // namespace qm
