// The garden panel in real QML: seed buttons and plots clicked with the mouse
// on a real game, the rail and the grid where the player looks for them, and
// the hover tips.
#include "garden/garden_view_fixture.h"

#include "panels/garden_panel.h"

#include "config/plants.h"
#include "game/soil.h"
#include "state/game_state_json.h"

#include <QQuickWindow>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qm::test {
namespace {

// Drives the garden panel with mouse clicks and hovers and checks both what the game did and what
// the panel draws. A test builds a GameState from field(), hands it to play(), calls show(), and
// then acts on items found by name, such as "plot-3" or "seed-carrot". Results are read from the
// controller's state, the log lines and the QML properties. Baselines of state and log are taken
// after the setup, so that only the click is measured. Tables of cases drive the plot clicks, the
// grid placement and the tip placement, and hover tests wait for a tip to open before they read
// its text or box.
bool anyEcho(const std::deque<LogLine>& lines, std::size_t from)
{
    for (std::size_t i = from; i < lines.size(); ++i) {
        // Searching backwards from position 0 can match only at the start, so a "$ " in the middle
        // of a line does not count as an echoed command.
        if (lines[i].text.rfind("$ ", 0) == 0) return true;
    }
    return false;
}

TEST_F(GardenViewTest, SeedButton_ClickSelects_ClickAgainClears_EachWithItsDimLine)
{
    struct Case {
        std::string id;
        std::string selectedLine;
    };
    // One thing from the crop stock and one from the items, because the two are announced with
    // different verbs: a crop is planted, a hive is placed.
    const std::vector<Case> cases{
        {"carrot", "ready to plant: 🥕 Carrot"},
        {"beehive", "ready to place: 🐝 Hive"},
    };
    GameState state = field();
    state.inventory.stock.set("carrot", 3);
    state.inventory.items.set("beehive", 1);
    play(state);
    show();

    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const std::string button = "seed-" + c.id;
        click(button);
        EXPECT_EQ(m_controller->context().selectedSeed, c.id);
        EXPECT_EQ(lastLine(), (LogLine{c.selectedLine, "dim"}));
        EXPECT_TRUE(item(button)->property("selected").toBool());

        // The same button again clears the choice instead of choosing it anew, which also leaves
        // nothing selected for the next case.
        click(button);
        EXPECT_EQ(m_controller->context().selectedSeed, std::nullopt);
        EXPECT_EQ(lastLine(), (LogLine{"no seed selected — tap garden to harvest / water", "dim"}));
        EXPECT_FALSE(item(button)->property("selected").toBool());
    }
}

TEST_F(GardenViewTest, SeedButton_ShowsItsStockAndTheRailListsCropsThenTheHive)
{
    GameState state = field();
    // Filled in the reverse of the expected order, so a rail that merely kept the order of these
    // calls would fail the position checks below.
    state.inventory.items.set("beehive", 2);
    state.inventory.stock.set("tomato", 4);
    state.inventory.stock.set("carrot", 7);
    play(state);
    show();

    const QQuickItem* carrot = item("seed-carrot");
    const QQuickItem* tomato = item("seed-tomato");
    const QQuickItem* hive = item("seed-beehive");
    // The pointers are dereferenced from here on, so a missing button has to end the test at this
    // point.
    ASSERT_TRUE(carrot && tomato && hive);
    EXPECT_LT(carrot->y(), tomato->y());
    EXPECT_LT(tomato->y(), hive->y());
    EXPECT_EQ(carrot->property("qty").toInt(), 7);
    EXPECT_EQ(hive->property("qty").toInt(), 2);
    EXPECT_EQ(carrot->height(), 24);
    EXPECT_FALSE(item("stockEmpty")->isVisible());
}

// More seeds than the rail shows: a thin bar in the gap before the grid says
// the rail scrolls; a rail that shows all its seeds has none.
TEST_F(GardenViewTest, SeedRail_ABarBesideItOnlyWhenItHoldsMoreThanItShows)
{
    // Three crops fit in the rail and the full list of crops does not. Both passes run in one
    // test, so the second also checks that the bar appears on a panel that was without one.
    for (const std::size_t crops : {std::size_t{3}, plantIds().size()}) {
        SCOPED_TRACE(crops);
        GameState state = field();
        for (std::size_t i = 0; i < crops; ++i) state.inventory.stock.set(plantIds()[i], 1);
        play(state);
        show();

        const QQuickItem* rail = item("seedList");
        const QQuickItem* bar = item("seedScroll");
        ASSERT_TRUE(rail && bar);
        const bool overflows = rail->property("contentHeight").toReal() > rail->height();
        // Ties the measured overflow to the number of crops. Without it the next check could pass
        // with the bar hidden in both passes, should the rail grow tall enough for the whole list.
        EXPECT_EQ(overflows, crops > 3);
        EXPECT_EQ(bar->isVisible(), overflows);
        // Rail, bar and plot are all mapped to scene coordinates, since positions relative to
        // different parents cannot be compared. The bar has to start at or after the rail's right
        // edge and end before the first plot.
        const QRectF barBox = bar->mapRectToScene(QRectF{0, 0, bar->width(), bar->height()});
        EXPECT_GE(barBox.left(), rail->mapToScene(QPointF{rail->width(), 0}).x());
        EXPECT_LT(barBox.right(), item("plot-1")->mapToScene(QPointF{0, 0}).x());
    }
}

TEST_F(GardenViewTest, NoStock_RailAsksToBuy_AndAnEmptyPlotClickDoesNothing)
{
    play(field());
    show();

    const QQuickItem* empty = item("stockEmpty");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->property("text").toString(), QStringLiteral("buy plants in shop"));
    EXPECT_FALSE(item("seedList")->isVisible());

    // Copies, not references: the click could change the live log and state, and the comparison
    // needs them as they were.
    const std::deque<LogLine> before = logLines();
    const GameState stateBefore = m_controller->state();
    click("plot-5");
    EXPECT_EQ(logLines(), before);
    EXPECT_EQ(m_controller->state(), stateBefore);
}

// Each kind of plot the player can click, on plot 3, and what the click did.
struct PlotClickCase {
    std::string name;
    // Changes the otherwise empty field before the game starts on it; the seed is chosen
    // separately through `selected`, where no value means no seed.
    std::function<void(GameState&)> prepare;
    std::optional<std::string> selected;
    // The line the click echoes, when it echoes at all.
    std::optional<std::string> echo;
    // Gets a copy of the state from before the click and the state after it, so a case can ask
    // either for one exact change or for no change at all.
    std::function<void(const GameState& before, const GameState& after)> expect;
};

class PlotClickTest : public GardenViewTest, public ::testing::WithParamInterface<PlotClickCase> {};

// Slots count from 0 and plot names from 1, so index 2 is the item "plot-3" and the 3 in "$ dig
// 3". Changing one means changing the others.
constexpr std::size_t kPlot = 2;

const PlotSlot& plot(const GameState& state)
{
    return state.slots[kPlot];
}

// Planted ten seconds ago, so it is still growing and a click is not answered with a harvest. With
// `shooUntil` set, the pests are already being shooed until that time.
PlotSlot pestyCarrot(std::optional<std::int64_t> shooUntil = std::nullopt)
{
    return PlotSlot::plant("loam", "fresh", gardenNow, "carrot", gardenNow - 10'000, 0, false, true, shooUntil);
}

// The order of precedence shows in the cases with pests: their carrot is also growing, yet the
// click sprays or shoos and does not water. Pesticide is used when there is some, and shooing is
// what remains without it.
const std::vector<PlotClickCase> kPlotClicks{
    {"EmptyWithoutSeed_DoesNothing", [](GameState&) {}, std::nullopt, std::nullopt,
     [](const GameState& before, const GameState& after) { EXPECT_EQ(after, before); }},
    {"EmptyWithCropSelected_PlantsIt",
     [](GameState& s) { s.inventory.stock.set("carrot", 2); }, "carrot", std::nullopt,
     [](const GameState&, const GameState& after) {
         // Planting takes one seed from the stock, 2 to 1, and the slot changes from empty to
         // plant.
         EXPECT_EQ(plot(after).type, SlotType::plant);
         EXPECT_EQ(plot(after).plantId, "carrot");
         EXPECT_EQ(after.inventory.stock.get("carrot"), 1);
     }},
    {"EmptyWithHiveSelected_PlacesTheHive",
     [](GameState& s) { s.inventory.items.set("beehive", 1); }, "beehive", std::nullopt,
     [](const GameState&, const GameState& after) {
         // A placed hive is stored as an obstacle with its own id, not as a plant, and it is taken
         // from the items rather than from the crop stock.
         EXPECT_EQ(plot(after).type, SlotType::obstacle);
         EXPECT_EQ(plot(after).obstacleId, "beehive");
         EXPECT_EQ(after.inventory.items.get("beehive"), 0);
     }},
    {"Obstacle_AsksToDig",
     [](GameState& s) { s.slots[kPlot] = obstaclePlot("stone"); }, std::nullopt, "$ dig 3",
     [](const GameState& before, const GameState& after) { EXPECT_EQ(after, before); }},
    {"PlacedHive_AsksToBlast",
     [](GameState& s) {
         // With dynamite owned, the click on a hive asks for the blast form of the command. It is
         // still only a question, so the dynamite is not spent and the state stays equal.
         s.slots[kPlot] = obstaclePlot("beehive");
         s.inventory.items.set("dynamite", 1);
     },
     std::nullopt, "$ dig 3 blast", [](const GameState& before, const GameState& after) { EXPECT_EQ(after, before); }},
    {"Ripe_Harvests",
     [](GameState& s) { s.slots[kPlot] = plantPlot("carrot"); }, std::nullopt, std::nullopt,
     [](const GameState&, const GameState& after) {
         EXPECT_EQ(plot(after).type, SlotType::empty);
         // The stock of carrots starts at zero, so one or more must have come from this harvest.
         // The exact yield is left open.
         EXPECT_GE(after.inventory.stock.get("carrot"), 1);
     }},
    {"Growing_Waters",
     [](GameState& s) {
         s.slots[kPlot] = plantPlot("carrot", gardenNow - 10'000);
         s.inventory.items.set("watercan", 2);
     },
     std::nullopt, std::nullopt,
     [](const GameState&, const GameState& after) {
         // One click is one watering: the plot's count goes from 0 to 1 and the cans from 2 to 1.
         EXPECT_EQ(plot(after).waters, 1);
         EXPECT_EQ(after.inventory.items.get("watercan"), 1);
     }},
    {"PestsWithPesticide_Sprays",
     [](GameState& s) {
         s.slots[kPlot] = pestyCarrot();
         s.inventory.items.set("pesticide", 1);
     },
     std::nullopt, std::nullopt,
     [](const GameState&, const GameState& after) {
         EXPECT_FALSE(plot(after).pest);
         EXPECT_EQ(after.inventory.items.get("pesticide"), 0);
     }},
    {"PestsWithoutPesticide_Shoos",
     [](GameState& s) { s.slots[kPlot] = pestyCarrot(); }, std::nullopt, std::nullopt,
     [](const GameState&, const GameState& after) {
         // Shooing does not remove the pests at once: the flag stays and the plot gets a time that
         // lies in the future.
         EXPECT_TRUE(plot(after).pest);
         // Reading an empty optional is undefined, so the presence check has to stop this lambda
         // before the next line.
         ASSERT_TRUE(plot(after).shooUntil.has_value());
         EXPECT_GT(*plot(after).shooUntil, gardenNow);
     }},
    {"ShooRunning_DoesNothing",
     [](GameState& s) { s.slots[kPlot] = pestyCarrot(gardenNow + 60'000); }, std::nullopt, std::nullopt,
     [](const GameState& before, const GameState& after) { EXPECT_EQ(after, before); }},
};

TEST_P(PlotClickTest, ClickOnPlot3_RunsThatPlotsCommand)
{
    const PlotClickCase& c = GetParam();
    GameState state = field();
    c.prepare(state);
    play(state);
    // Chosen directly on the controller, before the baselines below are taken, so neither the
    // selection nor a line it logs is counted as the click's doing.
    m_controller->selectSeed(c.selected);
    show();

    const GameState before = m_controller->state();
    const std::size_t logged = logLines().size();
    click("plot-3");

    const GameState& after = m_controller->state();
    c.expect(before, after);
    if (c.echo) {
        // Two new lines are read below, the echo and the question. With 5 lines before the click
        // they are at indexes 5 and 6, so the size must be at least 7, which is greater than 5 +
        // 1.
        ASSERT_GT(logLines().size(), logged + 1);
        EXPECT_EQ(logLines()[logged].text, *c.echo);
        // The router asks before it digs.
        EXPECT_NE(logLines()[logged + 1].text.find("@3"), std::string::npos) << logLines()[logged + 1].text;
    } else {
        // Looks for echoed commands only; other lines, such as the news of a harvest, may well
        // appear after a click.
        EXPECT_FALSE(anyEcho(logLines(), logged));
    }
}

// The case name becomes part of the test's name, so GoogleTest needs it to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(GardenView, PlotClickTest, ::testing::ValuesIn(kPlotClicks),
                         [](const ::testing::TestParamInfo<PlotClickCase>& info) { return info.param.name; });

TEST_F(GardenViewTest, LanguageSwitch_RelabelsTheRailAtOnce)
{
    play(field());
    show();

    // The panel is already on screen when the language changes, so its labels have to follow
    // without being built again by another show(). Both the model's header and the text drawn by
    // QML are read.
    m_controller->runCommand("lang pl");
    settle();
    EXPECT_EQ(panel()->stockHeader(), QStringLiteral("ZAPAS"));
    EXPECT_EQ(item("stockEmpty")->property("text").toString(), QStringLiteral("kup rośliny w sklepie"));
}

TEST_F(GardenViewTest, Obstacle_SecondClickConfirmsTheDig)
{
    GameState state = field();
    state.credits = 100;
    state.slots[kPlot] = obstaclePlot("stone");
    play(state);
    show();

    click("plot-3");
    // The first click only asks, as in the obstacle case of the plot clicks; this second one
    // answers the question. The dig costs 28, which leaves 72 of the 100 credits.
    click("plot-3");
    EXPECT_EQ(plot(m_controller->state()).type, SlotType::empty);
    EXPECT_EQ(m_controller->state().credits, 100 - 28);
}

// The grid where the player looks for it: 8 to a row, 34-unit plots 3 apart,
// at the right edge of the panel.
struct GridPlacement {
    std::string name;
    std::size_t plots;
    // Rows of 34 units with gaps of 3 between them: three rows make 3 * 34 + 2 * 3 = 108, four
    // make 4 * 34 + 3 * 3 = 145.
    qreal height;
    bool alignedWithFirstSeed;
};

class GridPlacementTest : public GardenViewTest, public ::testing::WithParamInterface<GridPlacement> {};

TEST_P(GridPlacementTest, GridSitsAtTheRight_CentredOrLevelWithTheFirstSeed)
{
    const GridPlacement& c = GetParam();
    GameState state = field(c.plots);
    // One crop in stock gives the rail a first seed button, which the four-row case uses as its
    // reference for the grid's top edge.
    state.inventory.stock.set("carrot", 1);
    play(state);
    show();

    const QQuickItem* grid = item("plotGrid");
    const QQuickItem* view = item("gardenView");
    ASSERT_TRUE(grid && view);
    // Measured in the view's own coordinates, so the right edge and the middle can be compared
    // directly with the view's width and height.
    const QRectF box = grid->mapRectToItem(view, QRectF{0, 0, grid->width(), grid->height()});
    EXPECT_EQ(box.width(), 8 * 34 + 7 * 3);
    EXPECT_EQ(box.height(), c.height);
    EXPECT_EQ(box.right(), view->width());
    if (c.alignedWithFirstSeed) {
        const QQuickItem* seed = item("seed-carrot");
        EXPECT_EQ(box.top(), seed->mapToItem(view, QPointF{0, 0}).y());
    } else {
        EXPECT_EQ(box.center().y(), view->height() / 2);
    }

    // Plot 9 opens the second row, right under plot 1.
    const QPointF first = item("plot-1")->mapToItem(view, QPointF{0, 0});
    // One step from plot to plot is 34 + 3 = 37 units, down as well as across, so the eighth plot
    // starts 7 * 37 = 259 units to the right of the first.
    const QPointF ninth = item("plot-9")->mapToItem(view, QPointF{0, 0});
    EXPECT_EQ(ninth.x(), first.x());
    EXPECT_EQ(ninth.y(), first.y() + 37);
    EXPECT_EQ(item("plot-8")->mapToItem(view, QPointF{0, 0}).x(), first.x() + 7 * 37);
    EXPECT_NE(item("plot-" + std::to_string(c.plots)), nullptr);
}

INSTANTIATE_TEST_SUITE_P(GardenView, GridPlacementTest,
                         ::testing::Values(GridPlacement{"ThreeRows", 24, 108, false},
                                           GridPlacement{"FourRows", 32, 145, true}),
                         [](const ::testing::TestParamInfo<GridPlacement>& info) { return info.param.name; });

// The hover tip of a named item once its bubble shows, or none.
QObject* openedTipOf(const QQuickItem* owner)
{
    // Tips open after a delay, 280 ms on a plot and 350 ms on a seed, so this polls for up to five
    // seconds while events keep running. An owner may hold tips that are not open, hence the check
    // of `shown`. A timeout gives null, which callers must test before they use the result.
    QObject* opened = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            for (QObject* child : owner->findChildren<QObject*>(QStringLiteral("gameToolTip"))) {
                if (child->property("shown").toBool()) opened = child;
            }
            return opened != nullptr;
        },
        5000);
    return shown ? opened : nullptr;
}

// Where a tip is drawn, in window coordinates.
QRectF tipBox(const QObject* tip)
{
    const auto* bubble = tip->property("bubble").value<QQuickItem*>();
    // A tip without a bubble yields an empty rectangle instead of a null dereference, and the
    // position checks then fail on its zeros.
    if (bubble == nullptr) return {};
    return bubble->mapRectToScene(QRectF{0, 0, bubble->width(), bubble->height()});
}

// After a start nothing is chosen: a click on an empty plot plants nothing and
// logs nothing, but shows the plot's tip where it was made and lights up the
// rail (a screen reader hears the tip: spoken_events_test). With a seed chosen
// the click plants and points at nothing.
TEST_F(GardenViewTest, EmptyPlotClick_NoSeedChosen_TipAtTheClick_RailLitUp_NothingLogged)
{
    GameState state = field();
    state.inventory.stock.set("grass", 8);
    play(state);
    show();

    const std::deque<LogLine> before = logLines();
    const GameState stateBefore = m_controller->state();
    const QQuickItem* cell = item("plot-19");
    // Off the middle of the 34-unit cell, which is at 17, 17. A tip placed by the cell instead of
    // by the click would therefore miss the bounds checked below.
    const QPoint at = cell->mapToScene(QPointF{9, 25}).toPoint();
    QTest::mouseClick(m_scene.get(), Qt::LeftButton, Qt::NoModifier, at);
    settle();

    EXPECT_EQ(logLines(), before);
    EXPECT_EQ(m_controller->state(), stateBefore);
    const auto* tip = cell->findChild<QObject*>(QStringLiteral("clickTip"));
    ASSERT_NE(tip, nullptr);
    ASSERT_TRUE(tip->property("shown").toBool());
    const QString text = tip->property("text").toString();
    // Plot 19 is slot 18. The expected text comes from plotTip with no seed chosen, so this checks
    // that the panel passes on the right slot and selection; the next line pins the words that
    // matter.
    EXPECT_EQ(text, QString::fromStdString(plotTip(m_controller->state(), 18, gardenNow, std::nullopt)));
    EXPECT_TRUE(text.contains(QStringLiteral("no plant selected"))) << text.toStdString();
    // Over the click, its bottom just above it.
    const QRectF box = tipBox(tip);
    EXPECT_LT(box.left(), at.x());
    EXPECT_GT(box.right(), at.x());
    EXPECT_LT(box.bottom(), at.y());
    EXPECT_GT(box.bottom(), at.y() - 12);

    // The rail's glow comes and goes again.
    const QQuickItem* glow = item("railBeckon");
    ASSERT_NE(glow, nullptr);
    // Two waits, because the glow is an animation: it must first pass half strength and then fade
    // to nothing and be hidden. Checking only the end would also pass if it had never lit up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return glow->opacity() > 0.5; }, 3000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return glow->opacity() == 0.0 && !glow->isVisible(); }, 5000));

    // Away from the plot the tip goes.
    QTest::mouseMove(m_scene.get(), centreOf("seed-grass"));
    settle();
    EXPECT_FALSE(tip->property("shown").toBool());

    // The other half of the rule: with grass chosen, the same kind of click plants in slot 5, logs
    // something, and brings up neither the click tip nor the glow.
    click("seed-grass");
    const std::size_t logged = logLines().size();
    click("plot-6");
    EXPECT_EQ(m_controller->state().slots[5].type, SlotType::plant);
    EXPECT_GT(logLines().size(), logged);
    EXPECT_FALSE(item("plot-6")->findChild<QObject*>(QStringLiteral("clickTip"))->property("shown").toBool());
    EXPECT_FALSE(glow->isVisible());
}

// A save from a newer game, or a damaged one, can hold a crop this build does
// not know: loaded, its plot shows "?" over a bar, and the tip says so.
TEST_F(GardenViewTest, SavedUnknownCrop_DrawnAsAQuestionMarkWithABar_TipSaysSo)
{
    GameState state = field();
    state.slots[kPlot] = plantPlot("moonfruit", gardenNow);
    // The session was built on a reference to the controller, so it goes first. Both must be gone
    // before the save is written and a new controller boots from it.
    m_session.reset();
    m_controller.reset();
    writeText(saveFile(),
              nlohmann::ordered_json{{"game-state", serializeGameState(state)}, {"meta", nlohmann::json::object()}}
                  .dump());
    bootNewGame();
    // Rebuilt on the new controller, since the old session belonged to the one destroyed above.
    m_session = std::make_unique<GameSession>(*m_controller, m_shell);
    show();

    QQuickItem* cell = item("plot-3");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->property("kind").toInt(), PlotListModel::Plant);
    EXPECT_EQ(cell->property("emoji").toString(), QStringLiteral("?"));
    const QQuickItem* bar = findItem(cell, QStringLiteral("bar"));
    ASSERT_NE(bar, nullptr);
    // The bar itself has no width here, so its parent tells whether the bar is drawn: an unknown
    // crop shows an empty track, not a missing one.
    EXPECT_TRUE(bar->parentItem()->isVisible());
    EXPECT_EQ(bar->width(), 0);

    QTest::mouseMove(m_scene.get(), centreOf(*cell));
    const QObject* tip = openedTipOf(cell);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->property("text").toString(), QStringLiteral("slot 3\nunknown plant"));
}

TEST_F(GardenViewTest, HoverOnAPlot_ShowsItsTipAboveTheCell)
{
    GameState state = field();
    state.slots[18] = plantPlot("carrot");
    play(state);
    show();

    QTest::mouseMove(m_scene.get(), centreOf("plot-19"));
    const QQuickItem* cell = item("plot-19");
    const QObject* tip = openedTipOf(cell);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->property("text").toString(),
              QStringLiteral("slot 19\n🥕 Carrot\n%1\n%2\nREADY · harvest to stock\nclick to harvest\nwater 0/4")
                  .arg(QString::fromStdString(describeSoil(m_controller->state().slots[18])),
                       QStringLiteral("buy 8$ · sell 2$ · harvest returns several · keep some to replant")));
    EXPECT_EQ(tip->property("delay").toInt(), 280);
    EXPECT_EQ(tip->property("timeout").toInt(), 6000);
    const QRectF cellBox = cell->mapRectToScene(QRectF{0, 0, cell->width(), cell->height()});
    // The tip ends 18 units above the cell's middle. Half a cell is 17, so one unit stays free
    // between the tip and the plot.
    EXPECT_NEAR(tipBox(tip).bottom(), cellBox.center().y() - 18, 0.5);
}

// An eight-line tip (an empty plot with a crop selected) where the plot's
// place leaves room for it: above when there is, else below, else beside.
struct TipRoomCase {
    std::string name;
    std::string plot;
    qreal sceneHeight;
    // Which side of the plot the tip ends up on.
    std::function<void(const QRectF& tip, const QRectF& plot)> side;
};

class TipRoomTest : public GardenViewTest, public ::testing::WithParamInterface<TipRoomCase> {};

TEST_P(TipRoomTest, EightLineTip_LiesInsideTheWindow_ClearOfItsPlot)
{
    const TipRoomCase& c = GetParam();
    GameState state = field();
    state.inventory.stock.set("carrot", 3);
    play(state);
    m_controller->selectSeed("carrot");
    show();
    // Lowering the root item is meant to take the window with it; the height check further down
    // confirms that before the placement is judged.
    m_scene->rootObject()->setHeight(c.sceneHeight);
    settle();

    const QQuickItem* cell = item(c.plot);
    QTest::mouseMove(m_scene.get(), centreOf(*cell));
    const QObject* tip = openedTipOf(cell);
    ASSERT_NE(tip, nullptr);
    // Seven line breaks make eight lines. The cases depend on a tip this tall, since a shorter one
    // could fit above a plot where this one does not.
    ASSERT_EQ(tip->property("text").toString().count(QLatin1Char('\n')), 7);

    const QRectF box = tipBox(tip);
    const QRectF plotBox = cell->mapRectToScene(QRectF{0, 0, cell->width(), cell->height()});
    const QRectF window{0, 0, static_cast<qreal>(m_scene->width()), static_cast<qreal>(m_scene->height())};
    EXPECT_EQ(window.height(), c.sceneHeight);
    EXPECT_TRUE(window.contains(box)) << "tip " << box.top() << ".." << box.bottom();
    // Staying inside the window is not enough: a tip pushed back in from an edge could cover the
    // plot it describes.
    EXPECT_FALSE(box.intersects(plotBox));
    c.side(box, plotBox);
}

INSTANTIATE_TEST_SUITE_P(
    GardenView, TipRoomTest,
    ::testing::Values(
        TipRoomCase{"BottomRow_Above", "plot-17", 360,
                    [](const QRectF& tip, const QRectF& plot) {
                        EXPECT_NEAR(tip.bottom(), plot.center().y() - 18, 0.5);
                    }},
        TipRoomCase{"TopRow_NoRoomAbove_Below", "plot-1", 360,
                    [](const QRectF& tip, const QRectF& plot) {
                        // Mirrors the tip above a plot: it starts 18 units below the middle, one
                        // unit under the cell's lower edge.
                        EXPECT_NEAR(tip.top(), plot.center().y() + 18, 0.5);
                    }},
        TipRoomCase{"LowWindow_NoRoomAboveOrBelow_Beside", "plot-8", 220,
                    [](const QRectF& tip, const QRectF& plot) {
                        // Plot 8 ends the first row at the right edge of the panel, so the tip
                        // goes to its left. The two checks after this one ask that it overlap the
                        // plot in height, which makes it beside and not diagonal.
                        EXPECT_LT(tip.right(), plot.left());
                        EXPECT_LT(tip.top(), plot.bottom());
                        EXPECT_GT(tip.bottom(), plot.top());
                    }}),
    [](const ::testing::TestParamInfo<TipRoomCase>& info) { return info.param.name; });

TEST_F(GardenViewTest, HoverOnAGrowingPlot_TipFollowsTheClock_AndGoesWhenThePointerLeaves)
{
    GameState state = field();
    state.slots[0] = plantPlot("carrot", gardenNow);
    play(state);
    show();

    QTest::mouseMove(m_scene.get(), centreOf("plot-1"));
    const QObject* tip = openedTipOf(item("plot-1"));
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->property("text").toString().contains(QStringLiteral("growing 0% · 1m40s left")));

    // A tick is one second of the carrot's 100, so 0% becomes 1% and 1m40s becomes 1m39s. The same
    // tip object is read again, so its text must change while it is open.
    tick();
    EXPECT_TRUE(tip->property("text").toString().contains(QStringLiteral("growing 1% · 1m39s left")));

    // On to an empty plot: its own tip, and the first one is gone.
    QTest::mouseMove(m_scene.get(), centreOf("plot-2"));
    settle();
    EXPECT_FALSE(tip->property("shown").toBool());
    const QObject* next = openedTipOf(item("plot-2"));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->property("text").toString().startsWith(QStringLiteral("slot 2\nempty plot\n")));
    // The model's own tip text follows the pointer too and must now belong to plot 2.
    EXPECT_EQ(panel()->plotTip(), next->property("text").toString());
}

TEST_F(GardenViewTest, GrowingPlotWithTags_DrawsTheTimeAndTheEmojiTagsApart)
{
    GameState state = field();
    state.slots[0] = plantPlot("carrot", gardenNow);
    state.slots[0].fert = true;
    state.slots[1] = plantPlot("carrot", gardenNow);
    play(state);
    show();

    const QString fertilised = findItem(item("plot-1"), QStringLiteral("meta"))->property("text").toString();
    // Ending in the "s" of the seconds shows that no tag was appended to the time. How long a
    // fertilised carrot takes is not pinned here.
    EXPECT_TRUE(fertilised.endsWith(QLatin1Char('s'))) << fertilised.toStdString();
    EXPECT_EQ(findItem(item("plot-1"), QStringLiteral("metaTags"))->property("text").toString(), QStringLiteral("✦"));
    EXPECT_TRUE(findItem(item("plot-1"), QStringLiteral("metaTags"))->isVisible());
    EXPECT_EQ(findItem(item("plot-2"), QStringLiteral("meta"))->property("text").toString(), QStringLiteral("1m40s"));
    // Without tags the second text is hidden, and the time alone fills the line.
    EXPECT_FALSE(findItem(item("plot-2"), QStringLiteral("metaTags"))->isVisible());
}

TEST_F(GardenViewTest, HoverOnASeed_ShowsItsThreeLineTip)
{
    GameState state = field();
    state.inventory.stock.set("carrot", 3);
    play(state);
    show();

    QTest::mouseMove(m_scene.get(), centreOf("seed-carrot"));
    const QObject* tip = openedTipOf(item("seed-carrot"));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->property("text").toString(),
              QStringLiteral("🥕 Carrot · stock ×3\n"
                             "buy 8$ · sell 2$ · harvest returns several · keep some to replant\n"
                             "click to lock for planting · click again to clear"));
    // Longer than the 280 ms of a plot's tip, so the two delays are pinned separately.
    EXPECT_EQ(tip->property("delay").toInt(), 350);
}

} // namespace
} // namespace qm::test
