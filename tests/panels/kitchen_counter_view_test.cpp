// The kitchen's counter tab in real QML: the quiet stage, customers' cards
// with their borders by the order and the patience left, serving by a click,
// the pantry's chips, and a second of waiting moving only bars and times.
#include "panels/panel_scene_fixture.h"
#include "support/kitchen_fixture.h"
#include "support/list_signals.h"
#include "support/painted_colour.h"

#include "ui/kitchen/kitchen_panel_model.h"

#include <QColor>
#include <QImage>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace qm::test {
namespace {

// Full strength here; borders are expected at 0.4 of it, the wanted chip's text at the full green.
const QColor kGreen{"#7EE787"};
const QColor kRed{"#FF7B72"};

// Checks the counter from two sides: properties of the QML items, such as text and edge colour,
// and pixels of the grabbed window. A test that needs customers plays its state first and then
// calls showCounter, so the panel opens on them.
class KitchenCounterTest : public PanelSceneTest {
protected:
    void showCounter()
    {
        // Set before the panel is shown, so it opens on the counter tab at once.
        m_controller->setKitchenMode("counter");
        show("kitchen");
    }

    // Three customers: one about to leave with nothing ready, one whose three
    // teas wait in the pantry though her patience is short too, one calm.
    [[nodiscard]] GameState busyCounter() const
    {
        const std::int64_t t = m_clock.nowMs();
        GameState state = farm();
        // Rye and Ada have 10 of their 100 seconds left, a share of 0.1, and Tom has 90 of his,
        // 0.9.
        state.kitchen.counter.customers = {
            Customer{"c-1", "🧔", "Rye", "fodder", 1, 14, t - 90'000, t + 10'000},
            Customer{"c-2", "👩", "Ada", "clover_tea", 3, 40, t - 90'000, t + 10'000},
            Customer{"c-3", "👴", "Tom", "carrot_juice", 1, 20, t - 10'000, t + 90'000},
        };
        // Nothing here fits Rye's or Tom's order, and nobody asks for the soup, which gives the
        // chip checks an unwanted dish.
        state.inventory.pantry = Bag{{"clover_tea", 3}, {"onion_soup", 1}};
        return state;
    }

    [[nodiscard]] std::string cardText(int index, const char* part) const
    {
        const QQuickItem* text = findItem(item("customer-" + std::to_string(index)), QString::fromLatin1(part));
        // A shortened text still gives its full string here; that it is cut on screen shows only
        // in its truncated property.
        return text != nullptr ? text->property("text").toString().toStdString() : "";
    }

    // Where the part named `part` of `card` lies, in the card's own units.
    [[nodiscard]] static QRectF boxIn(QQuickItem& card, const char* part)
    {
        const QQuickItem* drawn = findItem(&card, QString::fromLatin1(part));
        // EXPECT and not ASSERT, because ASSERT returns without a value and this method has a
        // result. A missing part yields an empty box.
        EXPECT_NE(drawn, nullptr) << part;
        // Starts from the part's own corner, so the parents between it and the card need no
        // separate offsets.
        return drawn != nullptr ? drawn->mapRectToItem(&card, QRectF{0, 0, drawn->width(), drawn->height()}) : QRectF{};
    }

    // On card `index` the text `shortened` ends in an ellipsis and `whole`
    // follows it, drawn in full inside the card's inner edge.
    void expectShortenedThenWhole(int index, const char* shortened, const char* whole) const
    {
        QQuickItem* card = item("customer-" + std::to_string(index));
        ASSERT_NE(card, nullptr);
        const QQuickItem* cut = findItem(card, QString::fromLatin1(shortened));
        const QQuickItem* kept = findItem(card, QString::fromLatin1(whole));
        ASSERT_NE(cut, nullptr) << shortened;
        ASSERT_NE(kept, nullptr) << whole;
        EXPECT_TRUE(cut->property("truncated").toBool()) << shortened;
        EXPECT_TRUE(kept->isVisible());
        // implicitWidth is what the text would need, so a width no less than that means nothing is
        // cut.
        EXPECT_GE(kept->width(), kept->property("implicitWidth").toReal());
        const QRectF keptBox = boxIn(*card, whole);
        EXPECT_GE(keptBox.left(), boxIn(*card, shortened).right() - 0.01);
        // The inner edge lies 7 units in, at 141 on a card 148 wide; the 0.01 allows for rounding.
        EXPECT_LE(keptBox.right(), card->width() - 7 + 0.01);
    }

    [[nodiscard]] QColor cardEdge(int index) const
    {
        return item("customer-" + std::to_string(index))->property("edge").value<QColor>();
    }
};

TEST_F(KitchenCounterTest, NobodyWaiting_TheQuietStage56High_StatusAndPantryLinesStillShown)
{
    showCounter();

    const QQuickItem* stage = item("counterStage");
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->height(), 56);
    EXPECT_EQ(item("emptyStage")->property("text").toString().toStdString(), "bell quiet · a customer will wander in…");
    EXPECT_EQ(item("shelfLine")->isVisible(), false);
    EXPECT_EQ(linesIn("counterList"),
              (std::vector<std::string>{
                  "_ counter 0/2 · rep 0 · cook what they want · tips for fast service",
                  "# READY DISHES",
                  "_ no finished dishes — claim burners on cook tab",
              }));
}

TEST_F(KitchenCounterTest, Cards_TellTheOrder_BorderGreenWhenReadyRedWhenPatienceRunsOut)
{
    play(busyCounter());
    showCounter();

    EXPECT_GE(item("counterStage")->height(), 72);
    EXPECT_TRUE(item("shelfLine")->isVisible());
    struct Expected {
        std::string name;
        std::string wanted;
        std::string pay;
        QColor edge;
    };
    QColor grey{"#8B949E"};
    // 0x40 of 255 is about a quarter, so a calm border is fainter than the 0.4 of the other two.
    grey.setAlpha(0x40);
    QColor red = kRed;
    red.setAlphaF(0.4F);
    QColor green = kGreen;
    green.setAlphaF(0.4F);
    const std::vector<Expected> expected{
        {"Rye", "Field fodder", "+14$", red},
        // Ready wins over a patience just as short.
        {"Ada", "Clover tea ×3", "+40$", green},
        {"Tom", "Carrot juice", "+20$", grey},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(cardText(i, "customerName"), expected[i].name);
        // Dish and quantity are separate texts. An order of one leaves the quantity empty: Rye's
        // card reads "Field fodder" without a count.
        EXPECT_EQ(cardText(i, "customerDish") + cardText(i, "customerQuantity"), expected[i].wanted);
        EXPECT_EQ(cardText(i, "customerPay"), expected[i].pay);
        // rgba() brings both colours to 8 bits a channel, so finer differences from setting alpha
        // as a float do not count.
        EXPECT_EQ(cardEdge(i).rgba(), expected[i].edge.rgba());
    }
    EXPECT_EQ(cardText(0, "customerStatusWords") + cardText(0, "customerStatusTime"), "stock 0/1 · 10s");
    EXPECT_EQ(cardText(1, "customerStatusWords") + cardText(1, "customerStatusTime"), "ready · tap · 10s");
    // The patience bar is the share left of the card's width inside.
    const QQuickItem* calm = findItem(item("customer-2"), QStringLiteral("patienceBar"));
    // Tom came 10 seconds ago and leaves in 90, so 90 / 100 = 0.9 of the bar remains.
    EXPECT_NEAR(calm->width() / calm->parentItem()->width(), 0.9, 1e-9);

    // The tea Ada wants is picked out; the soup nobody ordered is not.
    const QQuickItem* tea = findItem(item("chip-🍵"), QStringLiteral("chipText"));
    const QQuickItem* soup = findItem(item("chip-🍜"), QStringLiteral("chipText"));
    ASSERT_NE(tea, nullptr);
    ASSERT_NE(soup, nullptr);
    EXPECT_EQ(tea->property("text").toString().toStdString(), "🍵 ×3");
    EXPECT_EQ(tea->property("color").value<QColor>(), kGreen);
    EXPECT_EQ(soup->property("color").value<QColor>(), QColor{"#8B949E"});
}

TEST_F(KitchenCounterTest, PolishOrderOfTwo_TheCountStaysWhole_OnlyTheDishNameGivesWay)
{
    const std::int64_t t = m_clock.nowMs();
    GameState state = farm();
    state.kitchen.counter.customers = {Customer{"c-1", "👴", "Tom", "carrot_juice", 2, 20, t - 10'000, t + 90'000}};
    play(state);
    // Switched before the panel is shown, so the card is built with Polish words.
    m_controller->runCommand("lang pl");
    showCounter();

    // The cut depends on this width: in a wider card the dish name could fit whole.
    EXPECT_EQ(item("customer-0")->width(), 148);
    EXPECT_EQ(cardText(0, "customerDish"), "Sok z marchwi");
    EXPECT_EQ(cardText(0, "customerQuantity"), " ×2");
    expectShortenedThenWhole(0, "customerDish", "customerQuantity");
}

TEST_F(KitchenCounterTest, EnglishReadyCard_TheTimeStaysWhole_TheWordsGiveWay)
{
    GameState state = busyCounter();
    // Ada's teas are ready and she waits another 46m5s.
    state.kitchen.counter.customers[1].leavesAt = m_clock.nowMs() + 2'765'000;
    // A four-digit pay takes more of the line and leaves the words less room.
    state.kitchen.counter.customers[1].pay = 1400;
    play(state);
    showCounter();

    EXPECT_EQ(cardText(1, "customerPay"), "+1400$");
    // 2'765'000 ms is 2765 seconds: 46 × 60 = 2760, and 5 over.
    EXPECT_EQ(cardText(1, "customerStatusTime"), "46m5s");
    EXPECT_EQ(item("customer-1")->property("status").toString().toStdString(), "ready · tap · 46m5s");
    expectShortenedThenWhole(1, "customerStatusWords", "customerStatusTime");
    // The words keep their distance from the pay.
    QQuickItem* card = item("customer-1");
    ASSERT_NE(card, nullptr);
    EXPECT_GE(boxIn(*card, "customerStatusWords").left(), boxIn(*card, "customerPay").right() + 6 - 0.01);
}

TEST_F(KitchenCounterTest, AClickServes_AlsoWithoutTheDishWhenTheCommandRefuses)
{
    play(busyCounter());
    showCounter();
    const std::int64_t credits = m_controller->state().credits;

    click("customer-0");
    EXPECT_EQ(lastCommand(), "serve 1");
    // Rye wants fodder and the pantry holds none: the command runs but changes neither the queue
    // nor the credits.
    EXPECT_EQ(m_controller->state().kitchen.counter.customers.size(), 3U);
    EXPECT_EQ(m_controller->state().credits, credits);

    click("customer-1");
    EXPECT_EQ(lastCommand(), "serve 2");
    EXPECT_EQ(m_controller->state().kitchen.counter.customers.size(), 2U);
    EXPECT_EQ(m_controller->state().inventory.pantry.get("clover_tea"), 0);
    // Asks only for a rise, not for exactly the 40 of the order.
    EXPECT_GT(m_controller->state().credits, credits);
    // Tom moves up to the second card.
    EXPECT_EQ(cardText(1, "customerName"), "Tom");
}

TEST_F(KitchenCounterTest, ASecondOfWaiting_MovesOnlyPatienceAndTimes_EveryCardKept)
{
    play(busyCounter());
    showCounter();
    KitchenPanelModel* kitchen = m_scene->rootObject()->findChild<KitchenPanelModel*>();
    ASSERT_NE(kitchen, nullptr);
    const QQuickItem* first = item("customer-0");
    // Recording starts once the panel is shown, so the first drawing of the cards is not counted.
    ListSignals customers{kitchen->customers()};
    ListSignals pantry{kitchen->pantry()};

    tick();

    EXPECT_TRUE(customers.inserted.isEmpty());
    EXPECT_TRUE(customers.removed.isEmpty());
    EXPECT_FALSE(customers.reshaped());
    // The status includes the time text, so it changes along with statusTime; any other role that
    // changed would fail the comparison.
    const std::map<int, std::set<std::string>> moved{
        {0, {"patience", "statusTime", "status"}},
        {1, {"patience", "statusTime", "status"}},
        {2, {"patience", "statusTime", "status"}}};
    EXPECT_EQ(customers.changedRoles(*kitchen->customers()), moved);
    EXPECT_TRUE(pantry.changed.isEmpty());
    EXPECT_EQ(item("customer-0"), first);
    EXPECT_EQ(cardText(0, "customerStatusTime"), "9s");
}

TEST_F(KitchenCounterTest, BordersAndTheWantedChip_ReadFromTheDrawnWindow)
{
    play(busyCounter());
    showCounter();
    const QImage image = m_scene->grabWindow();
    // A border at 0.4 over the stage behind it.
    const auto edgeOver = [](const QColor& edge, const QColor& under) { return blended(edge, 0.4F, under); };
    const QQuickItem* rye = item("customer-0");
    const QQuickItem* ada = item("customer-1");
    // Samples the stage 3 units up and left of Rye's card, outside its border. The grabbed image
    // may have more pixels than the window has units, hence the scaling: at twice the width, point
    // (9, 5) is read at (18, 10).
    const QColor stage = image.pixelColor(
        (rye->mapToScene({0, 0}).toPoint() - QPoint{3, 3}) * image.width() / m_scene->width());
    EXPECT_TRUE(paintedIn(image, *rye, edgeOver(kRed, stage)));
    EXPECT_FALSE(paintedIn(image, *rye, edgeOver(kGreen, stage)));
    EXPECT_TRUE(paintedIn(image, *ada, edgeOver(kGreen, stage)));
    EXPECT_FALSE(paintedIn(image, *ada, edgeOver(kRed, stage)));
    // The chip's text is drawn at full strength, so its green is looked for unblended.
    EXPECT_TRUE(paintedIn(image, *item("chip-🍵"), kGreen));
    EXPECT_FALSE(paintedIn(image, *item("chip-🍜"), kGreen));
}

} // namespace
} // namespace qm::test
