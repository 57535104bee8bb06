// The terminal pane and the command field in real QML on the offscreen
// platform: keys typed into the real field, the real list scrolled, the pane
// folded away and back as the shell does.
#include "config/build_settings.h"
#include "support/model_testers.h"
#include "terminal/terminal_fixture.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace qm::test {
namespace {

// Stands in for the desktop's browser: writes down every address it is asked to open.
class UrlRecorder final : public QObject {
    Q_OBJECT

public:
    std::vector<QUrl> opened{};

public Q_SLOTS:
    // Must be a slot of a Q_OBJECT class, since QDesktopServices finds its handler by name at run
    // time.
    void open(const QUrl& url) { opened.push_back(url); }
};

// The terminal scene in a real, active window. Input goes to the window as key and mouse events,
// and results are read from the QML items' properties or from the log. Whatever changes the scene
// must be followed by settle() before a test looks, which the helpers for typing, keys, scrolling,
// folding and notifying do themselves.
class TerminalPaneTest : public TerminalTest {
protected:
    void SetUp() override
    {
        TerminalTest::SetUp();
        showScene(QStringLiteral(QM_TERMINAL_SCENE));
        m_scene->requestActivate();
        // An item has active focus only in an active window, and the typed keys go to the item
        // that has it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_scene.get()));
        settle();
    }

    [[nodiscard]] QQuickItem* item(const char* name) const
    {
        // Looked up on each call and never kept: folding destroys the list and the field, and
        // unfolding makes new ones. While folded this gives null.
        return m_scene->rootObject()->findChild<QQuickItem*>(QString::fromLatin1(name));
    }
    [[nodiscard]] QQuickItem* input() const { return item("commandInput"); }
    [[nodiscard]] QQuickItem* list() const { return item("terminalList"); }
    [[nodiscard]] QString typed() const { return input()->property("text").toString(); }

    void afterNotify() override
    {
        // Before showScene there is no scene to settle. Afterwards each appendLines ends here, so
        // a view that follows has already jumped when the test reads its place.
        if (m_scene) settle();
    }

    // Runs what the pane left for later (its jumps after the new rows) and lays the list out.
    void settle()
    {
        // Several rounds, because what one round runs can leave more behind: a jump asks for a new
        // layout, a layout queues further events.
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::processEvents();
            // processEvents alone can leave deferred deletions waiting, and a folded pane would
            // still be found.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // Lays the rows out now instead of with the next frame. A folded pane has no list.
            if (QQuickItem* shown = list()) shown->ensurePolished();
        }
        checkModelsUnder(m_scene->rootObject());
    }

    void type(const QString& text)
    {
        // For Latin-1 text only: toLatin1 gives 0 for any other letter.
        for (const QChar letter : text) QTest::keyClick(m_scene.get(), letter.toLatin1());
        settle();
    }

    void key(Qt::Key key, bool autoRepeat = false)
    {
        // Built by hand because QTest::keyClick cannot mark an event as a repeat of a held key.
        QKeyEvent press{QEvent::KeyPress, key, Qt::NoModifier, QString{}, autoRepeat};
        QCoreApplication::sendEvent(m_scene.get(), &press);
        QKeyEvent release{QEvent::KeyRelease, key, Qt::NoModifier, QString{}, autoRepeat};
        QCoreApplication::sendEvent(m_scene.get(), &release);
        settle();
    }

    // The shown items of that name under `root` (the list's rows are items, not children).
    static void collect(QQuickItem* root, const QString& name, std::vector<QQuickItem*>& found)
    {
        for (QQuickItem* child : root->childItems()) {
            // A hidden item is passed over with everything inside it, so an item that is itself
            // visible but sits in a hidden parent is not found either.
            if (!child->isVisible()) continue;
            if (child->objectName() == name) found.push_back(child);
            collect(child, name, found);
        }
    }

    void clearField()
    {
        // Sets the text without any key event and without settling; the tests type or press a key
        // next, and that settles.
        input()->setProperty("text", QString{});
    }

    [[nodiscard]] double offset() const
    {
        // A ListView may move its origin when rows come and go above the view, so contentY alone
        // is no distance. With contentY 140 and originY 100 the view is 40 below the top.
        return list()->property("contentY").toDouble() - list()->property("originY").toDouble();
    }
    [[nodiscard]] double maxOffset() const
    {
        // Content of 1000 in a list 300 high can scroll by 700; content shorter than the list by
        // 0.
        return std::max(0.0, list()->property("contentHeight").toDouble() - list()->height());
    }
    // The line at the top edge of the list and how far it sits above that edge.
    using ShownTop = std::pair<QString, double>;
    // Looks half a unit below the edge, so it hits the row inside the view and not the border
    // between two. With the edge at 105 and a row starting at 100 the result is that row's text
    // and 5. Comparing both parts shows that the same line is still at the same height. With no
    // row there the pair is empty.
    [[nodiscard]] ShownTop shownTop() const
    {
        const double top = list()->property("contentY").toDouble();
        QQuickItem* row = nullptr;
        EXPECT_TRUE(QMetaObject::invokeMethod(list(), "itemAt", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(qreal, 1.0),
                                              Q_ARG(qreal, top + 0.5)));
        if (row == nullptr) return {};
        return {row->property("text").toString(), top - row->y()};
    }

    // Within the part of a unit the list rounds its last row to.
    [[nodiscard]] bool atBottom() const { return std::abs(maxOffset() - offset()) < 1.0; }
    // The player drags the list to this distance from the top.
    void scrollTo(double distance)
    {
        // The reverse of offset(): the origin is added back, so scrollTo(offset()) leaves the view
        // where it is.
        list()->setProperty("contentY", list()->property("originY").toDouble() + distance);
        settle();
    }

    void fold(bool expanded)
    {
        m_scene->rootObject()->setProperty("expanded", expanded);
        settle();
    }
};

TEST_F(TerminalPaneTest, Start_FieldHasTheFocusAndTheHint)
{
    EXPECT_TRUE(input()->hasActiveFocus());
    QQuickItem* hint = item("commandHint");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->property("text").toString(), QStringLiteral("help · plant · zoom 125 · …"));

    type(QStringLiteral("he"));
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(TerminalPaneTest, Enter_TypedCommand_RunsClearsAndKeepsTheFocus)
{
    type(QStringLiteral("stats"));
    key(Qt::Key_Return);

    EXPECT_TRUE(logHas("$ stats"));
    // The log echoes the command behind "$ ", the history keeps it bare.
    EXPECT_EQ(m_controller->history(), std::vector<std::string>{"stats"});
    EXPECT_EQ(typed(), QString{});
    EXPECT_TRUE(input()->hasActiveFocus());
    // The answer is on screen too.
    EXPECT_EQ(list()->property("count").toInt(), static_cast<int>(logLines().size()));
}

// A window left running types thousands of commands: the field keeps no
// record of the letters of those already run, nor of lines the history or
// a completion put there.
TEST_F(TerminalPaneTest, FieldRemembersNothingOfLinesAlreadyRun)
{
    // Three ways the text changes other than by typing: a run empties the field, Up puts a line of
    // the history there, Tab completes.
    const std::vector<std::vector<Qt::Key>> afterTyping{{Qt::Key_Return}, {Qt::Key_Return, Qt::Key_Up}, {Qt::Key_Tab}};
    for (const std::vector<Qt::Key>& keys : afterTyping) {
        SCOPED_TRACE(static_cast<int>(keys.front()));
        clearField();
        type(QStringLiteral("stats"));
        for (const Qt::Key pressed : keys) key(pressed);

        EXPECT_FALSE(input()->property("canUndo").toBool());
    }
    // The counterpart: a field that could never undo would pass the loop above as well.
    type(QStringLiteral("in"));
    EXPECT_TRUE(input()->property("canUndo").toBool()) << "a line being typed can still be undone";
}

TEST_F(TerminalPaneTest, Enter_BlankLine_RunsNothing)
{
    for (const QString& blank : {QString{}, QStringLiteral("   ")}) {
        SCOPED_TRACE(blank.toStdString() + "|");
        // The revision moves with each logged line, so an unchanged one shows that not even an
        // echo was written.
        const std::int64_t revision = log().revision();
        clearField();
        type(blank);
        key(Qt::Key_Return);

        EXPECT_EQ(log().revision(), revision);
        EXPECT_TRUE(m_controller->history().empty());
        // Unlike a command that ran, a blank line is left in the field as typed.
        EXPECT_EQ(typed(), blank);
        EXPECT_TRUE(input()->hasActiveFocus());
    }
}

TEST_F(TerminalPaneTest, Tab_CompletesOrLeavesTheLine_AndKeepsTheFocus)
{
    struct Case {
        QString typed;
        QString after;
    };
    // A command completed from a single candidate gets a space for its argument; the completed
    // zoom value gets none. A line without candidates stays as it is.
    const std::vector<Case> cases{
        {QStringLiteral("ha"), QStringLiteral("harvest ")},
        {QStringLiteral("zoom 12"), QStringLiteral("zoom 125")},
        {QStringLiteral("xyz"), QStringLiteral("xyz")},
        // Several candidates: they go to the log, the line stays.
        {QStringLiteral("s"), QStringLiteral("s")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        clearField();
        type(c.typed);
        key(Qt::Key_Tab);

        EXPECT_EQ(typed(), c.after);
        // The cursor stands at the end, so typing can go on after the completion.
        EXPECT_EQ(input()->property("cursorPosition").toInt(), c.after.size());
        EXPECT_TRUE(input()->hasActiveFocus());
    }
}

TEST_F(TerminalPaneTest, UpAndDown_WalkTheHistory)
{
    key(Qt::Key_Up);
    EXPECT_EQ(typed(), QString{}) << "an empty history answers nothing";
    type(QStringLiteral("draft"));
    // Down without an earlier Up has nowhere to go back to and must not wipe the line being typed.
    key(Qt::Key_Down);
    EXPECT_EQ(typed(), QStringLiteral("draft"));

    for (const char* line : {"stats", "inv"}) {
        clearField();
        type(QString::fromLatin1(line));
        key(Qt::Key_Return);
    }

    // Newest first: "inv", then "stats". A further Up stays at the oldest, and Down past the
    // newest gives an empty field.
    const std::vector<std::pair<Qt::Key, QString>> steps{
        {Qt::Key_Up, QStringLiteral("inv")},   {Qt::Key_Up, QStringLiteral("stats")},
        {Qt::Key_Up, QStringLiteral("stats")}, {Qt::Key_Down, QStringLiteral("inv")},
        {Qt::Key_Down, QString{}},
    };
    for (const auto& [pressed, shown] : steps) {
        key(pressed);
        EXPECT_EQ(typed(), shown);
        EXPECT_EQ(input()->property("cursorPosition").toInt(), shown.size());
    }
}

TEST_F(TerminalPaneTest, HeldArrow_GivesOneStep)
{
    for (const char* line : {"stats", "inv", "weather"}) {
        clearField();
        type(QString::fromLatin1(line));
        key(Qt::Key_Return);
    }

    key(Qt::Key_Up);
    // Five steps in all would have ended at "stats", the oldest of the three; only the first press
    // counts. The fresh press below moves on by one, to "inv".
    for (int repeat = 0; repeat < 4; ++repeat) key(Qt::Key_Up, true);
    EXPECT_EQ(typed(), QStringLiteral("weather"));

    key(Qt::Key_Up);
    EXPECT_EQ(typed(), QStringLiteral("inv"));
    EXPECT_TRUE(input()->hasActiveFocus());
}

TEST_F(TerminalPaneTest, NewLines_FollowWithin48UnitsOfTheBottom_OtherwiseStay)
{
    struct Case {
        double above;
        bool follows;
    };
    // The list places its rows on whole units, so the line itself (48) is
    // tried from either side.
    for (const Case c : {Case{0, true}, Case{30, true}, Case{47, true}, Case{49, false}, Case{150, false}}) {
        SCOPED_TRACE(c.above);
        // Each case starts from the same 60 lines, without the boot report or the lines of the
        // case before.
        log().clear();
        appendLines(60);
        // The farthest case lies 150 above the bottom, so there has to be room to scroll that far.
        ASSERT_GT(maxOffset(), 200.0);
        ASSERT_TRUE(atBottom()) << "a following view is at the bottom";

        const double place = maxOffset() - c.above;

        // Taken at the bottom, before the scroll: a view that follows must have moved on from
        // here. The one taken after the scroll is what a view that stays must still show.
        const ShownTop before = shownTop();
        scrollTo(place);
        const ShownTop kept = shownTop();
        appendLines(3);

        if (c.follows) {
            EXPECT_TRUE(atBottom());
            EXPECT_NE(shownTop(), before);
        } else {
            EXPECT_EQ(shownTop(), kept);
        }
        EXPECT_EQ(log().stickToBottom, c.follows);
        // The log's memory has to match the real place in both cases, as an unfolded pane starts
        // from it.
        EXPECT_EQ(log().scrollOffset, offset());
        // Back to the bottom for the next case.
        scrollTo(maxOffset());
    }
}

// A log longer than the pane has a thin bar beside its lines that shows where
// the view is; a short one has none.
TEST_F(TerminalPaneTest, LongLog_ABarBesideTheLinesShowsWhereTheViewIs_AShortOneHasNone)
{
    const QQuickItem* bar = item("terminalScroll");
    ASSERT_NE(bar, nullptr);
    log().clear();
    appendLines(3);
    EXPECT_EQ(maxOffset(), 0);
    EXPECT_FALSE(bar->isVisible());

    appendLines(60);
    ASSERT_TRUE(atBottom());
    EXPECT_TRUE(bar->isVisible());
    const auto* thumb = bar->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(thumb, nullptr);
    // At the bottom of the log the thumb's lower end touches the bar's.
    EXPECT_NEAR(thumb->y() + thumb->height(), bar->height(), 1.0);
    // The bar starts at or beyond the list's right edge, so it covers no text. Both are mapped to
    // the scene because they need not share a parent.
    EXPECT_GE(bar->mapToScene(QPointF{0, 0}).x(), list()->mapToScene(QPointF{list()->width(), 0}).x());

    // Rows the list has not built yet are estimated: within a unit.
    scrollTo(0);
    EXPECT_NEAR(thumb->y(), 0, 1.0);
}

TEST_F(TerminalPaneTest, ScrolledUpThenBackNearTheBottom_FollowsAgain)
{
    appendLines(60);
    scrollTo(maxOffset() - 200);
    appendLines(2);
    // Being 200 away is beyond the 48 units, so the two new lines only widened the gap.
    ASSERT_LT(offset(), maxOffset() - 48);

    scrollTo(maxOffset() - 20);
    appendLines(2);

    EXPECT_TRUE(atBottom());
}

TEST_F(TerminalPaneTest, FullLog_StaysPinnedToTheBottom)
{
    appendLines(200);
    for (int round = 0; round < 3; ++round) {
        // Seven rows go at the front for seven new at the end. The count stays at 200, yet the
        // view has to follow.
        appendLines(7);
        EXPECT_EQ(list()->property("count").toInt(), 200);
        EXPECT_TRUE(atBottom());
    }
}

TEST_F(TerminalPaneTest, FullLog_ScrolledUp_TheLinesOnScreenStay)
{
    appendLines(200);
    scrollTo(maxOffset() / 2);
    const ShownTop shown = shownTop();

    // Three rows vanish above the view and three arrive below it. The lines on screen now lie
    // nearer the top of the content, so the offset has to shrink for them to stay put, and the log
    // must remember the new value.
    appendLines(3);

    EXPECT_EQ(shownTop(), shown);
    EXPECT_FALSE(log().stickToBottom);
    EXPECT_EQ(log().scrollOffset, offset());
}

TEST_F(TerminalPaneTest, FoldAndUnfold_ReturnsToTheSamePlaceOrToTheBottom)
{
    appendLines(80);
    scrollTo(300);

    const double place = offset();
    fold(false);
    EXPECT_EQ(list(), nullptr);
    // Logged while there is no list: the new one can only learn the old place from the log.
    appendLines(5);
    fold(true);

    ASSERT_NE(list(), nullptr);
    EXPECT_NEAR(offset(), place, 1.0);
    EXPECT_TRUE(input()->hasActiveFocus()) << "a new field takes the focus";

    // Following when folded: back at the bottom, lines logged meanwhile included.
    scrollTo(maxOffset());
    fold(false);
    appendLines(12);
    fold(true);
    EXPECT_TRUE(atBottom());
    EXPECT_EQ(list()->property("count").toInt(), static_cast<int>(logLines().size()));
}

TEST_F(TerminalPaneTest, FoldAndUnfold_ShorterLog_TheLargestPlacePossible)
{
    appendLines(80);
    // Farther down than the 30 lines logged later can reach.
    scrollTo(600);
    fold(false);
    log().clear();
    appendLines(30);
    fold(true);

    // The two checks keep the test honest: with nothing to scroll, atBottom() would hold anyway,
    // and with 600 still in reach the place would not need to be cut back.
    ASSERT_GT(maxOffset(), 0.0);
    EXPECT_LT(maxOffset(), 600.0);
    EXPECT_TRUE(atBottom());
}

TEST_F(TerminalPaneTest, Clear_FollowingView_GoesToTheTopOfTheEmptyList)
{
    appendLines(60);
    type(QStringLiteral("clear"));
    key(Qt::Key_Return);

    EXPECT_EQ(list()->property("count").toInt(), static_cast<int>(logLines().size()));
    EXPECT_EQ(offset(), 0.0);
    EXPECT_TRUE(log().stickToBottom);
}

TEST_F(TerminalPaneTest, EmptyLine_KeepsTheHeightOfALine)
{
    log().log("above", "dim");
    log().log("", "dim");
    log().log("below", "dim");
    notifyScreen();

    const int count = list()->property("count").toInt();
    std::vector<double> heights;
    for (int row = count - 3; row < count; ++row) {
        QQuickItem* shown = nullptr;
        // itemAtIndex gives null for a row the list has not built. These are the last three, on
        // screen because the view follows.
        ASSERT_TRUE(QMetaObject::invokeMethod(list(), "itemAtIndex", Q_RETURN_ARG(QQuickItem*, shown), Q_ARG(int, row)));
        ASSERT_NE(shown, nullptr);
        heights.push_back(shown->height());
    }
    // Three rows without any height would also be equal, so the height itself is checked first.
    EXPECT_GT(heights[1], 10.0);
    EXPECT_EQ(heights[1], heights[0]);
    EXPECT_EQ(heights[1], heights[2]);
}

TEST_F(TerminalPaneTest, LinkLine_ClickOpensTheWebsite_PlainLineOpensNothing)
{
    UrlRecorder browser;
    // Both schemes are caught, so no click can start a real browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &browser, "open");
    const std::string site{kWebsiteUrl};
    log().log("update 9.9.9 · " + site, "system", site);
    log().log("a plain line", "dim");
    notifyScreen();

    std::vector<QQuickItem*> links;
    collect(list(), QStringLiteral("terminalLink"), links);
    // Plain rows can carry a link item too, switched off, so being visible is not enough: exactly
    // one may be enabled.
    const auto enabled = std::count_if(links.begin(), links.end(), [](QQuickItem* a) { return a->property("enabled").toBool(); });
    ASSERT_EQ(enabled, 1);
    QQuickItem* link = *std::find_if(links.begin(), links.end(), [](QQuickItem* a) { return a->property("enabled").toBool(); });
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);

    // A click on the plain line below it, then on the link.
    const QPointF linkCentre = link->mapToScene(QPointF{link->width() / 2, link->height() / 2});
    // One link height below the link's centre lies the next row, the plain line logged right after
    // it.
    QTest::mouseClick(m_scene.get(), Qt::LeftButton, Qt::NoModifier,
                      (linkCentre + QPointF{0, link->height()}).toPoint());
    settle();
    EXPECT_TRUE(browser.opened.empty());
    QTest::mouseClick(m_scene.get(), Qt::LeftButton, Qt::NoModifier, linkCentre.toPoint());
    settle();

    // Taken off before the ASSERT below can leave the test: browser is a local and must not stay
    // registered once it is gone.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    ASSERT_EQ(browser.opened.size(), std::size_t{1});
    EXPECT_EQ(browser.opened.front(), QUrl{QString::fromStdString(site)});
    EXPECT_TRUE(input()->hasActiveFocus()) << "a click elsewhere leaves the focus";
}

} // namespace
} // namespace qm::test

#include "terminal_pane_test.moc"
