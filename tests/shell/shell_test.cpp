// The shell around the panels, in real QML on the offscreen platform: a game
// in a HOME of its own, its screen clicked and dragged by real events.
#include "shell/shell_window_fixture.h"
#include "support/accessibility_tree.h"
#include "game/soil.h"

#include <QAbstractItemModel>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qm::test {
namespace {

class ShellTest : public ShellWindowTest {
protected:
    // The pointer rests on `owner` until its tip shows; nothing when it never does.
    [[nodiscard]] QObject* hoverForTip(QQuickItem* owner)
    {
        QTest::mouseMove(m_view.get(), centreOf(owner));
        QObject* tip = owner->findChild<QObject*>(QStringLiteral("gameToolTip"));
        if (tip == nullptr || !QTest::qWaitFor([tip] { return tip->property("shown").toBool(); }, 5000)) return nullptr;
        return tip;
    }

    void click(const QString& name)
    {
        QQuickItem* target = item(name);
        ASSERT_NE(target, nullptr) << name.toStdString();
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(target));
        settle();
    }

    // The status line as drawn: its pieces, one after another.
    [[nodiscard]] QString statusText() const
    {
        const auto* spans = qobject_cast<QAbstractItemModel*>(item("statusLine")->property("spans").value<QObject*>());
        QString text;
        for (int row = 0; spans != nullptr && row < spans->rowCount(); ++row) {
            text += spans->data(spans->index(row, 0), spans->roleNames().key("piece")).toString();
        }
        return text;
    }

    // The drawn pieces of the status line, left to right.
    [[nodiscard]] std::vector<QQuickItem*> statusPieces() const
    {
        std::vector<QQuickItem*> pieces;
        for (QQuickItem* row : item(QStringLiteral("statusLine"))->childItems()) {
            for (QQuickItem* piece : row->childItems()) {
                if (piece->property("piece").isValid()) pieces.push_back(piece);
            }
        }
        std::sort(pieces.begin(), pieces.end(), [](const QQuickItem* a, const QQuickItem* b) { return a->x() < b->x(); });
        return pieces;
    }

    // The window's columns where `shown` puts any ink over the title bar, the
    // rest of its line hidden, between `from` and `to`.
    [[nodiscard]] std::vector<int> inkedColumns(QQuickItem* shown, const QQuickItem& from, const QQuickItem& to)
    {
        std::vector<QQuickItem*> pieces = statusPieces();
        for (QQuickItem* piece : pieces) piece->setOpacity(piece == shown ? 1 : 0);
        settle();
        const QImage image = m_view->grabWindow();
        for (QQuickItem* piece : pieces) piece->setOpacity(1);
        settle();
        const QRect band = from.mapRectToScene(QRectF{0, 0, from.width(), from.height()})
                               .united(to.mapRectToScene(QRectF{0, 0, to.width(), to.height()}))
                               .toAlignedRect();
        const QColor background{"#0F1216"};
        std::vector<int> columns;
        for (int x = band.left(); x <= band.right(); ++x) {
            for (int y = band.top(); y <= band.bottom(); ++y) {
                const QColor drawn{image.pixel(x, y)};
                if (std::max({std::abs(drawn.red() - background.red()), std::abs(drawn.green() - background.green()),
                              std::abs(drawn.blue() - background.blue())}) > 24) {
                    columns.push_back(x);
                    break;
                }
            }
        }
        return columns;
    }

    // A farm in full swing: every chip the status line knows at once, a
    // fortune to show, and the world clock's beat to draw it.
    void playBusyFarm()
    {
        GameState& state = m_controller->state();
        const std::int64_t now = m_clock.nowMs();
        state.credits = 1'234'567;
        state.inventory.pantry.set("fodder", 12);
        state.slots[0] = PlotSlot::plant("loam", "fresh", 0, "grass", now - 10'000'000);
        state.slots[1] = PlotSlot::plant("loam", "fresh", 0, "carrot", now, 0, false, true);
        state.kitchen.burners.assign(1, BurnerJob{"fodder", now, now + 60'000});
        state.kitchen.counter.customers = {Customer{"c-1", "🧔", "Rye", "fodder", 1, 10, now, now + 600'000}};
        state.kitchen.counter.nextAt = now + 10'000'000;
        tick();
    }

};

TEST_F(ShellTest, Tabs_ClickingOneShowsItsViewAndOnlyItIsSelected)
{
    EXPECT_EQ(m_controller->context().view, "garden");
    ASSERT_NE(item("plotGrid"), nullptr);

    click("tab-kitchen");

    EXPECT_EQ(m_controller->context().view, "kitchen");
    EXPECT_EQ(item("plotGrid"), nullptr);
    click("tab-garden");
    EXPECT_EQ(m_controller->context().view, "garden");
    EXPECT_NE(item("plotGrid"), nullptr);

    // Drawn: the selected tab's edge is green, the others' a grey hairline.
    const QImage image = m_view->grabWindow();
    const auto edgeOf = [this, &image](const char* tab) {
        QQuickItem* button = item(QString::fromLatin1(tab));
        const QPoint top = button->mapToScene(QPointF{button->width() / 2, 0.5}).toPoint();
        return QColor{image.pixel(top)};
    };
    const QColor selected = edgeOf("tab-garden");
    const QColor other = edgeOf("tab-shop");
    EXPECT_GT(selected.green(), selected.red() + 30) << selected.name().toStdString();
    EXPECT_GT(selected.green(), selected.blue() + 30) << selected.name().toStdString();
    EXPECT_LT(std::abs(other.green() - other.red()), 12) << other.name().toStdString();

    // A view the shell does not know shows the garden, and no tab is lit.
    m_controller->setView("nowhere");
    settle();
    EXPECT_NE(item("plotGrid"), nullptr);
    for (const char* tab : {"tab-garden", "tab-shop", "tab-tools", "tab-kitchen", "tab-inv"}) {
        EXPECT_FALSE(item(QString::fromLatin1(tab))->property("selected").toBool()) << tab;
    }
}

// The drawn text item under `parent` that reads `text`.
QQuickItem* labelled(QQuickItem* parent, const QString& text)
{
    if (parent == nullptr) return nullptr;
    for (QQuickItem* child : parent->childItems()) {
        if (child->property("text").toString() == text && child->objectName() == QStringLiteral("label")) return child;
        if (QQuickItem* found = labelled(child, text)) return found;
    }
    return nullptr;
}

TEST_F(ShellTest, InventoryTab_ShowsTheInventory_ACropClickInItLeadsBackToTheGarden)
{
    click("tab-inv");

    EXPECT_EQ(m_controller->context().view, "inv");
    EXPECT_NE(item("invView"), nullptr);
    EXPECT_EQ(item("plotGrid"), nullptr);

    // A new game holds grass, the first crop row; it picks the grass for planting in the garden.
    m_controller->selectSeed(std::nullopt);
    settle();
    QQuickItem* grass = labelled(item("invView"), QStringLiteral("Grass"));
    ASSERT_NE(grass, nullptr);
    QTest::mouseClick(m_view.get(), Qt::LeftButton, Qt::NoModifier,
                      grass->mapToScene(QPointF{grass->width() / 2, grass->height() / 2}).toPoint());
    settle();

    EXPECT_EQ(m_controller->context().view, "garden");
    EXPECT_EQ(m_controller->context().selectedSeed, "grass");
    EXPECT_EQ(item("invView"), nullptr);
    EXPECT_NE(item("plotGrid"), nullptr);
    EXPECT_TRUE(item("tab-garden")->property("selected").toBool());
}

TEST_F(ShellTest, GreenDot_FoldsToTheTitleBarWithALiveStatusLineAndBack)
{
    click("expandDot");

    EXPECT_FALSE(m_controller->expanded());
    EXPECT_EQ(m_shell.calls, std::vector<std::string>{"size false 100"});
    EXPECT_EQ(item("canvas")->height(), 46);
    EXPECT_EQ(item("titleBar")->height(), 46);
    EXPECT_EQ(item("commandInput"), nullptr);
    EXPECT_EQ(item("terminalList"), nullptr);

    // Still live while folded: a purchase shows in the credits piece at once.
    m_controller->runCommand("buy grass");
    settle();
    EXPECT_TRUE(statusText().contains(QStringLiteral("25$"))) << statusText().toStdString();

    click("expandButton");
    EXPECT_TRUE(m_controller->expanded());
    EXPECT_EQ(item("canvas")->height(), 540);
    EXPECT_NE(item("commandInput"), nullptr);
}

// Folded and expanded again as the window program does it (the window shrinks
// to the bar, the body comes back while it is still that small, then the window
// grows), the garden is drawn pixel for pixel as before, at every zoom.
TEST_F(ShellTest, FoldThenExpand_DrawsTheGardenExactlyAsBefore_AtEveryZoom)
{
    for (const int zoom : {100, 125, 150, 175}) {
        SCOPED_TRACE(zoom);
        const auto side = [zoom](int units) { return static_cast<int>(std::lround(units * zoom / 100.0)); };
        m_view->resize(side(520), side(540));
        settle();
        const QQuickItem* pane = item("playPane");
        ASSERT_NE(pane, nullptr);
        const QImage whole = m_view->grabWindow();
        const qreal scale = static_cast<qreal>(whole.width()) / m_view->width();
        const QRectF box = pane->mapRectToScene(QRectF{0, 0, pane->width(), pane->height()});
        const QRect garden = QRectF{box.topLeft() * scale, box.size() * scale}.toAlignedRect();
        const QImage before = whole.copy(garden);

        click("expandDot");
        m_view->resize(side(520), side(46));
        settle();
        click("expandDot");
        // The body is drawn once before the window has grown, as on a screen.
        static_cast<void>(m_view->grabWindow());
        m_view->resize(side(520), side(540));
        settle();
        ASSERT_TRUE(m_controller->expanded());
        const QImage after = m_view->grabWindow().copy(garden);

        int differing = 0;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                if (before.pixel(x, y) != after.pixel(x, y)) ++differing;
            }
        }
        EXPECT_EQ(differing, 0);
        if (differing != 0) {
            before.save(QStringLiteral("fold-before-%1.png").arg(zoom));
            after.save(QStringLiteral("fold-after-%1.png").arg(zoom));
        }
    }
}

// A screen lower than the canvas holds the window's height: the canvas keeps
// the zoom's scale and gets shorter, the log gives way first (down to a few
// lines), and only then the play pane; the footer stays in the window.
TEST_F(ShellTest, WindowHeldLowerThanTheCanvas_TheLogGivesWayFirst)
{
    const qreal play = item("playPane")->height();
    const qreal log = item("terminalPane")->height();
    const auto footerBottom = [this] {
        const QQuickItem* footer = item("footer");
        return footer->mapToScene(QPointF{0, footer->height()}).y();
    };

    m_view->resize(520, 384);
    settle();
    EXPECT_NEAR(item("playPane")->height(), play, 0.5);
    EXPECT_LT(item("terminalPane")->height(), log - 100);
    EXPECT_GE(item("terminalPane")->height(), 40);
    EXPECT_LE(footerBottom(), 384);
    EXPECT_GT(footerBottom(), 370);

    m_view->resize(520, 300);
    settle();
    EXPECT_LT(item("playPane")->height(), play - 20);
    EXPECT_NEAR(item("terminalPane")->height(), 40, 0.5);
    EXPECT_LE(footerBottom(), 300);

    // Narrower than the canvas too: everything scaled down evenly to the width.
    m_view->resize(416, 300);
    settle();
    const QQuickItem* canvas = item("canvas");
    const QRectF shown = canvas->mapRectToScene(QRectF{0, 0, canvas->width(), canvas->height()});
    EXPECT_NEAR(shown.width(), 416, 0.5);
    EXPECT_NEAR(shown.height(), 300, 0.5);
    EXPECT_LE(footerBottom(), 300);
}

TEST_F(ShellTest, RedAndYellowDots_BothQuit)
{
    click("quitDot");
    click("yellowDot");

    EXPECT_EQ(m_shell.calls, (std::vector<std::string>{"quit", "quit"}));
}

TEST_F(ShellTest, DragStartingOnThePromptOrTheStatusLine_MovesTheWindow)
{
    for (const char* from : {"titlePrompt", "statusLine"}) {
        m_shell.calls.clear();
        const QPoint start = centreOf(item(QString::fromLatin1(from)));
        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, start);
        for (int step = 1; step <= 5; ++step) QTest::mouseMove(m_view.get(), start + QPoint{step * 6, step * 2});
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, start + QPoint{30, 10});
        settle();
        EXPECT_EQ(m_shell.calls, std::vector<std::string>{"drag"}) << from;
    }
}

TEST_F(ShellTest, LongStatusLine_StaysOneLineAndEndsInAnEllipsis)
{
    QQuickItem* status = item("statusLine");
    EXPECT_FALSE(status->property("cut").toBool());
    const qreal lineHeight = status->height();

    // Everything the line can say at once, with a fortune to show.
    GameState& state = m_controller->state();
    state.credits = 999'999'999'999'999;
    state.inventory.pantry.set("fodder", 12);
    const auto empty = std::find_if(state.slots.begin(), state.slots.end(),
                                    [](const PlotSlot& slot) { return slot.type == SlotType::empty; });
    ASSERT_NE(empty, state.slots.end());
    m_controller->runCommand("plant grass " + std::to_string(empty - state.slots.begin() + 1));
    tick();

    EXPECT_TRUE(status->property("cut").toBool()) << statusText().toStdString() << " width " << status->width();
    EXPECT_TRUE(item("statusEllipsis")->isVisible());
    EXPECT_EQ(status->height(), lineHeight);
}

// A line is as tall as its text size times its factor, whatever the font's
// own line spacing: an eight-line plot tip is about 130 units, not 175, and
// a section title does not push its rows down.
TEST_F(ShellTest, TextLines_AreTheirSizeTimesTheirFactorTall)
{
    // A plot's tip: size 10 at 1.45, inside 6 units above and below.
    QQuickItem* plot = item(QStringLiteral("plot-1"));
    ASSERT_NE(plot, nullptr);
    QObject* tip = hoverForTip(plot);
    ASSERT_NE(tip, nullptr);
    const auto* bubble = tip->property("bubble").value<QQuickItem*>();
    ASSERT_NE(bubble, nullptr);
    const auto* tipText = bubble->findChild<QQuickItem*>(QStringLiteral("gameTipText"));
    const int tipLines = tipText->property("lineCount").toInt();
    ASSERT_GE(tipLines, 5);
    EXPECT_NEAR(bubble->height(), tipLines * 14.5 + 12, 0.5);

    // A section title takes 6 above, one line of 9 at 1.2, and 2 below.
    click(QStringLiteral("tab-inv"));
    const QQuickItem* title = item(QStringLiteral("sectionText"));
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->parentItem()->height(), 6 + 9 * 1.2 + 2, 0.01);
}

TEST_F(ShellTest, BusyFarm_StatusLineStaysOneLineWithItsEllipsis_ItsTipHoldsEveryChip)
{
    QQuickItem* status = item("statusLine");
    const qreal lineHeight = status->height();

    playBusyFarm();

    EXPECT_TRUE(status->property("cut").toBool()) << statusText().toStdString();
    EXPECT_EQ(status->height(), lineHeight);
    QQuickItem* ellipsis = item("statusEllipsis");
    EXPECT_TRUE(ellipsis->isVisible());
    EXPECT_NEAR(ellipsis->mapToItem(status, QPointF{ellipsis->width(), 0}).x(), status->width(), 0.5);
    // The bell and the quest are past the line's end.
    const std::vector<QQuickItem*> pieces = statusPieces();
    ASSERT_FALSE(pieces.empty());
    EXPECT_GT(pieces.back()->x(), status->width());

    QObject* tip = hoverForTip(status);
    ASSERT_NE(tip, nullptr);
    const auto* bubble = tip->property("bubble").value<QQuickItem*>();
    ASSERT_NE(bubble, nullptr);
    const QString shown = bubble->findChild<QQuickItem*>(QStringLiteral("gameTipText"))->property("text").toString();
    const std::string quest = " · Q0/" + std::to_string(m_controller->state().quest->need);
    for (const std::string chip : {"1234567$", " · lv1 · ", "🧺", "🍽️12", "1ok", "2run", "🐛", "🍳", "🔔1"}) {
        EXPECT_TRUE(shown.contains(QString::fromStdString(chip))) << chip << " not in " << shown.toStdString();
    }
    EXPECT_TRUE(shown.contains(QString::fromStdString(quest + "\n"))) << shown.toStdString();
    // Then the soonest thing to become ready: the dish, before the carrot slowed by its pests.
    EXPECT_TRUE(shown.endsWith(QStringLiteral("\nnext: 🥣 Field fodder · burner 1 in 1m"))) << shown.toStdString();
    // Plain text on three lines, inside the window.
    EXPECT_EQ(shown.count(QLatin1Char('\n')), 2);
    EXPECT_EQ(bubble->findChild<QQuickItem*>(QStringLiteral("gameTipText"))->property("textFormat").toInt(),
              Qt::PlainText);
    const QRectF drawn = bubble->mapRectToScene(QRectF{0, 0, bubble->width(), bubble->height()});
    EXPECT_GE(drawn.left(), 0);
    EXPECT_LE(drawn.right(), m_view->width());
    EXPECT_GE(drawn.top(), 0);
}

TEST_F(ShellTest, StatusLine_EachEmojiStandsApartFromTheNumberAfterIt)
{
    m_controller->state().inventory.pantry.set("fodder", 3);
    tick();
    const std::vector<QQuickItem*> pieces = statusPieces();

    int checked = 0;
    for (std::size_t at = 0; at + 1 < pieces.size(); ++at) {
        QQuickItem* emoji = pieces[at];
        QQuickItem* number = pieces[at + 1];
        if (!emoji->property("emoji").toBool() || !number->property("piece").toString().front().isDigit()) continue;
        const std::string chip = (emoji->property("piece").toString() + number->property("piece").toString()).toStdString();
        SCOPED_TRACE(chip);
        const std::vector<int> emojiInk = inkedColumns(emoji, *emoji, *number);
        const std::vector<int> numberInk = inkedColumns(number, *emoji, *number);
        ASSERT_FALSE(emojiInk.empty());
        ASSERT_FALSE(numberInk.empty());
        // A clear column at least between the emoji's last ink and the number's first.
        EXPECT_GE(numberInk.front() - emojiInk.back(), 2);
        ++checked;
    }
    // The basket with the stock and the plate with the dishes.
    EXPECT_EQ(checked, 2) << statusText().toStdString();
}

TEST_F(ShellTest, ExtraRowOwned_PlayPaneTakesSevenPartsToTheLogsSix)
{
    const qreal playBefore = item("playPane")->height();
    const qreal logBefore = item("terminalPane")->height();
    EXPECT_NEAR(playBefore, logBefore, 1.0);

    m_controller->state().upgrades.set("fieldrow", 1);
    m_controller->runCommand("inv");
    settle();

    const qreal play = item("playPane")->height();
    const qreal log = item("terminalPane")->height();
    EXPECT_NEAR(play / log, 7.0 / 6.0, 0.01);
    EXPECT_NEAR(play + log, playBefore + logBefore, 1.0);
}

TEST_F(ShellTest, Zoomed_TheCanvasIsStretchedEvenlyOverTheWindow)
{
    m_view->resize(780, 810);
    settle();
    const QImage image = m_view->grabWindow();
    ASSERT_EQ(image.size(), QSize(780, 810));

    // The tab row sits 1.5 times as far down as at 100 %, and the window stays dark at its corners.
    QQuickItem* tab = item("tab-garden");
    const QPointF topLeft = tab->mapToScene(QPointF{0, 0});
    const QPointF unscaled = tab->mapToItem(item("canvas"), QPointF{0, 0});
    EXPECT_NEAR(topLeft.y(), unscaled.y() * 1.5, 0.5);
    EXPECT_NEAR(topLeft.x(), unscaled.x() * 1.5, 0.5);
    EXPECT_EQ(QColor{image.pixel(1, 1)}, QColor{"#0F1216"});
}

// A new game in the window as the player first sees it: the cook tab holds
// more than the panel shows and a bar beside it says so; the seed rail shows
// all three seeds and has none.
TEST_F(ShellTest, NewGame_TheCookTabShowsItScrolls_TheSeedRailShowsAllItHolds)
{
    const QQuickItem* rail = item(QStringLiteral("seedList"));
    ASSERT_NE(rail, nullptr);
    EXPECT_EQ(rail->property("count").toInt(), 3);
    EXPECT_LE(rail->property("contentHeight").toReal(), rail->height());
    EXPECT_FALSE(item(QStringLiteral("seedScroll"))->isVisible());

    click(QStringLiteral("tab-kitchen"));
    const QQuickItem* cook = item(QStringLiteral("cookList"));
    ASSERT_NE(cook, nullptr);
    EXPECT_GT(cook->property("contentHeight").toReal(), cook->height());
    const QQuickItem* bar = item(QStringLiteral("kitchenScroll"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    // Drawn inside the play pane, beside the list.
    const QQuickItem* playPane = item(QStringLiteral("playPane"));
    const QRectF pane = playPane->mapRectToScene(QRectF{0, 0, playPane->width(), playPane->height()});
    const QRectF barBox = bar->mapRectToScene(QRectF{0, 0, bar->width(), bar->height()});
    EXPECT_TRUE(pane.contains(barBox));
    EXPECT_GE(barBox.left(), cook->mapToScene(QPointF{cook->width(), 0}).x());
}

// An eight-line plot tip (an empty plot, a crop selected) in the window: the
// top row's stays inside the window and clear of its plot, with or without
// the fourth row; the bottom row's still goes above.
TEST_F(ShellTest, PlotTips_TopRowInsideTheWindowClearOfThePlot_BottomRowAbove)
{
    struct Case {
        bool extraRow;
        QString plot;
        bool above;
    };
    const std::vector<Case> cases{
        {false, QStringLiteral("plot-1"), true},  {false, QStringLiteral("plot-17"), true},
        {true, QStringLiteral("plot-1"), false},  {true, QStringLiteral("plot-25"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plot.toStdString() + (c.extraRow ? " with the fourth row" : ""));
        GameState& state = m_controller->state();
        for (PlotSlot& slot : state.slots) slot = makeEmptyPlot(slot.soilId, slot.moodId, slot.moodAt);
        if (c.extraRow) {
            state.upgrades.set("fieldrow", 1);
            state.slots.resize(32, makeEmptyPlot("loam", "fresh", 0));
        }
        m_controller->selectSeed("grass");
        m_controller->runCommand("garden");
        settle();

        QQuickItem* cell = item(c.plot);
        ASSERT_NE(cell, nullptr);
        QObject* tip = hoverForTip(cell);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->property("text").toString().count(QLatin1Char('\n')), 7);

        const auto* bubble = tip->property("bubble").value<QQuickItem*>();
        ASSERT_NE(bubble, nullptr);
        const QRectF drawn = bubble->mapRectToScene(QRectF{0, 0, bubble->width(), bubble->height()});
        const QRectF plot = cell->mapRectToScene(QRectF{0, 0, cell->width(), cell->height()});
        EXPECT_TRUE((QRectF{0, 0, 520, 540}.contains(drawn))) << drawn.top() << ".." << drawn.bottom();
        EXPECT_FALSE(drawn.intersects(plot));
        EXPECT_EQ(drawn.bottom() < plot.top(), c.above) << drawn.top() << ".." << drawn.bottom();

        QTest::mouseMove(m_view.get(), centreOf(item(QStringLiteral("titlePrompt"))));
        settle();
    }
}

// The expand button's tip does not fit above the window's top edge: it shows
// below the button, inside the window, as large as the zoom makes everything.
TEST_F(ShellTest, ExpandButtonTip_ShowsBelowTheButtonInsideTheWindow_AtEveryZoom)
{
    for (const double zoom : {1.0, 1.5}) {
        SCOPED_TRACE(zoom);
        m_view->resize(static_cast<int>(520 * zoom), static_cast<int>(540 * zoom));
        settle();
        QQuickItem* button = item(QStringLiteral("expandButton"));
        QObject* tip = hoverForTip(button);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->property("text").toString(), QStringLiteral("Expand/Collapse (Ctrl+Shift+E)"));

        const auto* bubble = tip->property("bubble").value<QQuickItem*>();
        ASSERT_NE(bubble, nullptr);
        const QRectF drawn = bubble->mapRectToScene(QRectF{0, 0, bubble->width(), bubble->height()});
        const QRectF owner = button->mapRectToScene(QRectF{0, 0, button->width(), button->height()});
        EXPECT_GT(drawn.top(), owner.bottom());
        EXPECT_GE(drawn.left(), 0);
        EXPECT_LE(drawn.right(), m_view->width());
        EXPECT_NEAR(drawn.width(), bubble->width() * zoom, 0.01);
        EXPECT_EQ(bubble->findChild<QQuickItem*>(QStringLiteral("gameTipText"))->property("text"), tip->property("text"));

        // Leaving the button takes the tip away at once.
        QTest::mouseMove(m_view.get(), centreOf(item(QStringLiteral("titlePrompt"))));
        settle();
        EXPECT_FALSE(tip->property("shown").toBool());
    }
}

TEST_F(ShellTest, WindowKeys_FoldZoomHideAndPageTheLog_WithTheFocusInTheCommandField)
{
    click(QStringLiteral("commandInput"));
    ASSERT_TRUE(item(QStringLiteral("commandInput"))->hasActiveFocus());

    press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(m_controller->expanded());
    press(Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(m_controller->expanded());

    // The zoom steps run the zoom command, so the log shows each; nothing past either end.
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        std::int64_t zoom;
    };
    const std::vector<Step> steps{
        {Qt::Key_Equal, Qt::ControlModifier, 125},  {Qt::Key_Plus, Qt::ControlModifier, 150},
        {Qt::Key_Equal, Qt::ControlModifier, 175},  {Qt::Key_Equal, Qt::ControlModifier, 175},
        {Qt::Key_Minus, Qt::ControlModifier, 150},  {Qt::Key_0, Qt::ControlModifier, 100},
        {Qt::Key_Minus, Qt::ControlModifier, 100},
    };
    std::vector<std::string> typed;
    for (const Step& step : steps) {
        press(step.key, step.modifiers);
        EXPECT_EQ(m_controller->context().getUiScale(), step.zoom);
        if (typed.empty() || typed.back() != "zoom " + std::to_string(step.zoom)) {
            typed.push_back("zoom " + std::to_string(step.zoom));
        }
    }
    const std::vector<std::string>& history = m_controller->history();
    ASSERT_GE(history.size(), typed.size());
    EXPECT_EQ(std::vector<std::string>(history.end() - static_cast<std::ptrdiff_t>(typed.size()), history.end()),
              typed);

    // PageUp leaves the bottom of a long log, PageDown comes back to it.
    for (int i = 0; i < 80; ++i) m_controller->context().log.log("line " + std::to_string(i), "dim");
    m_controller->setView(m_controller->context().view);
    settle();
    QQuickItem* list = item(QStringLiteral("terminalList"));
    const qreal bottom = list->property("contentY").toReal();
    press(Qt::Key_PageUp, Qt::NoModifier);
    EXPECT_LT(list->property("contentY").toReal(), bottom - list->height() / 2);
    press(Qt::Key_PageDown, Qt::NoModifier);
    EXPECT_NEAR(list->property("contentY").toReal(), bottom, 1.0);

    // The boss key: the window asks to leave the screen.
    m_shell.calls.clear();
    press(Qt::Key_Escape, Qt::NoModifier);
    EXPECT_EQ(m_shell.calls, std::vector<std::string>{"hide"});
}

// Every control as a screen reader finds it in the accessibility tree.
TEST_F(ShellTest, ScreenReaders_FindEveryControlByRoleAndName_AndPressThem)
{
    const auto readOut = [this] { return test::readOut(m_view.get()); };
    const auto count = [&](QAccessible::Role role, const std::string& name) {
        const std::vector<ReadOut> nodes = readOut();
        return std::count_if(nodes.begin(), nodes.end(), [&](const ReadOut& n) { return n.role == role && n.name == name; });
    };
    const auto press = [&](QAccessible::Role role, const std::string& name) {
        for (const ReadOut& n : readOut()) {
            if (n.role == role && n.name == name && pressNode(n)) {
                settle();
                return true;
            }
        }
        return false;
    };

    EXPECT_EQ(count(QAccessible::Button, "Save and quit"), 2);
    EXPECT_EQ(count(QAccessible::Button, "Expand/Collapse (Ctrl+Shift+E)"), 2);
    for (const char* tab : {"garden", "shop", "tools", "kitchen", "inv"}) EXPECT_EQ(count(QAccessible::PageTab, tab), 1) << tab;
    EXPECT_EQ(count(QAccessible::EditableText, "STDOUT"), 1);
    const std::vector<ReadOut> nodes = readOut();
    EXPECT_TRUE(std::any_of(nodes.begin(), nodes.end(), [](const ReadOut& n) {
        return n.role == QAccessible::EditableText && n.name.find("help") != std::string::npos;
    }));
    const auto grass = std::find_if(nodes.begin(), nodes.end(),
                                    [](const ReadOut& n) { return n.role == QAccessible::Button && n.name == "Grass, ×6, selected"; });
    ASSERT_NE(grass, nodes.end());
    EXPECT_NE(grass->description.find("Grass"), std::string::npos) << grass->description;
    // Every plot is read with its number and its tip, without hovering it.
    const auto plot = std::find_if(nodes.begin(), nodes.end(),
                                   [](const ReadOut& n) { return n.role == QAccessible::Button && n.name.rfind("slot 1, ", 0) == 0; });
    ASSERT_NE(plot, nodes.end());
    EXPECT_FALSE(plot->description.empty()) << plot->name;

    ASSERT_TRUE(press(QAccessible::PageTab, "shop"));
    EXPECT_EQ(m_controller->context().view, "shop");
    ASSERT_TRUE(press(QAccessible::Button, "Save and quit"));
    EXPECT_EQ(m_shell.calls, std::vector<std::string>{"quit"});
}

} // namespace
} // namespace qm::test
