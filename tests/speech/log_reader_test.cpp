// The log as a screen reader reads it, in real QML on the offscreen platform:
// one read-only text of its lines found in the window's tree, read line by
// line, and its caret under the keys once the log has them.
#include "speech/speech_fixture.h"
#include "support/accessibility_tree.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace qm::test {
namespace {

class LogReaderTest : public SpeechTest {
protected:
    void SetUp() override
    {
        SpeechTest::SetUp();
        showTerminal();
    }

    // The rows whose caret mark is shown.
    [[nodiscard]] std::vector<QQuickItem*> highlightedRows() const
    {
        // The list's contentItem may hold children that are not rows, so a child without a
        // caretLine mark is skipped. Children need not come in line order; callers therefore read
        // a row only when there is exactly one.
        std::vector<QQuickItem*> shown;
        const auto* rows = item("terminalList")->property("contentItem").value<QQuickItem*>();
        for (QQuickItem* row : rows->childItems()) {
            const QQuickItem* mark = findItem(row, QStringLiteral("caretLine"));
            if (mark != nullptr && mark->isVisible()) shown.push_back(row);
        }
        return shown;
    }
};

// The log must stand in the tree once: as one editable text, with no list of the same name beside
// it that would read the lines a second time. An empty line is logged between two others because
// it has no text of its own, yet still needs its own offset and line break for the later lines to
// start in the right place.
TEST_F(LogReaderTest, TheLog_IsOneReadOnlyMultiLineTextNamedStdout_ReadLineByLine)
{
    const std::vector<ReadOut> nodes = readOut(m_scene.get());
    const auto named = [&](QAccessible::Role role) {
        return std::count_if(nodes.begin(), nodes.end(),
                             [&](const ReadOut& n) { return n.role == role && n.name == "STDOUT"; });
    };
    EXPECT_EQ(named(QAccessible::EditableText), 1);
    EXPECT_EQ(named(QAccessible::List), 0);
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(reader());
    ASSERT_NE(node, nullptr);
    const QAccessible::State state = node->state();
    EXPECT_TRUE(state.readOnly);
    EXPECT_TRUE(state.multiLine);
    EXPECT_TRUE(state.focusable);
    EXPECT_FALSE(state.focused);
    EXPECT_FALSE(state.invisible);
    // Held by what holds the pane, within it on the screen.
    QAccessibleInterface* holder = node->parent();
    ASSERT_NE(holder, nullptr);
    EXPECT_GE(holder->indexOfChild(node), 0);
    EXPECT_TRUE(holder->rect().contains(node->rect()));
    EXPECT_EQ(node->rect().size(), item("terminalList")->size().toSize());

    appendLines(1);
    log().log("", "dim");
    appendLines(1);
    EXPECT_EQ(wholeLog(), shownLines().join(QLatin1Char('\n')));
    for (int line = 0; line < shownLines().size(); ++line) {
        int start = -1;
        int end = -1;
        const QString read = logText()->textAtOffset(startOf(line), QAccessible::LineBoundary, &start, &end);
        // A line is read with its line break, except the last, which has none; the break is cut
        // before comparing.
        EXPECT_EQ(read.chopped(read.endsWith(QLatin1Char('\n')) ? 1 : 0), shownLines()[line]) << line;
        EXPECT_EQ(start, startOf(line));
    }
}

// Offsets count whole characters, not UTF-16 units. The weather emoji is U+1F324 followed by the
// selector U+FE0F: two characters but three units, since the first needs a surrogate pair. Offsets
// taken from QString sizes would therefore put the next line's start one too far.
TEST_F(LogReaderTest, Emoji_CountAsOneCharacterEach_LinesAfterThemReadWhole)
{
    log().log("🌤️ Clear: ordinary growing weather", "system");
    log().log("changes in 4m55s", "dim");
    notifyScreen();
    const QString whole = shownLines().join(QLatin1Char('\n'));
    ASSERT_EQ(logText()->characterCount(), characters(whole));
    ASSERT_LT(logText()->characterCount(), whole.size()) << "the emoji take more UTF-16 units than characters";

    const int weather = static_cast<int>(shownLines().size()) - 2;
    int start = -1;
    int end = -1;
    QString read = logText()->textAtOffset(startOf(weather), QAccessible::CharBoundary, &start, &end);
    EXPECT_EQ(read, QString::fromUtf8("🌤"));
    EXPECT_EQ(end, start + 1);
    read = logText()->textAfterOffset(startOf(weather), QAccessible::CharBoundary, &start, &end);
    EXPECT_EQ(read, QString{QChar{0xFE0F}});
    // Offset 3 is the C of Clear, after the emoji, the selector and the space; from inside the
    // line the whole line has to come back, with its line break.
    read = logText()->textAtOffset(startOf(weather) + 3, QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(read, "🌤️ Clear: ordinary growing weather\n");
    EXPECT_EQ(end, startOf(weather + 1));
    read = logText()->textAtOffset(startOf(weather + 1), QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(read, "changes in 4m55s");
    EXPECT_EQ(std::pair(start, end), std::pair(startOf(weather + 1), characters(whole)));
    read = logText()->textBeforeOffset(startOf(weather + 1), QAccessible::LineBoundary, &start, &end);
    EXPECT_EQ(read, "🌤️ Clear: ordinary growing weather\n");
    EXPECT_EQ(logText()->text(startOf(weather + 1), characters(whole)), "changes in 4m55s");
}

TEST_F(LogReaderTest, Keys_TakeFocusThenUpDownHomeEnd_MoveTheCaretByLine)
{
    appendLines(3);
    const int last = static_cast<int>(shownLines().size()) - 1;

    takeLogFocus();
    ASSERT_TRUE(reader()->hasActiveFocus());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(reader())->state().focused);
    // The log is come to at its newest line.
    EXPECT_EQ(caretLine(), last);
    EXPECT_EQ(logText()->cursorPosition(), startOf(last));

    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers held;
        int line;
    };
    const std::vector<Step> steps{
        {Qt::Key_Up, Qt::NoModifier, last - 1},   {Qt::Key_Up, Qt::NoModifier, last - 2},
        {Qt::Key_Down, Qt::NoModifier, last - 1}, {Qt::Key_Home, Qt::NoModifier, 0},
        {Qt::Key_Up, Qt::NoModifier, 0},          {Qt::Key_End, Qt::NoModifier, last},
        {Qt::Key_Down, Qt::NoModifier, last},     {Qt::Key_Home, Qt::ControlModifier, 0},
        {Qt::Key_End, Qt::ControlModifier, last},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(QKeySequence{step.key | step.held}.toString().toStdString());
        EXPECT_TRUE(press(step.key, step.held));
        EXPECT_EQ(caretLine(), step.line);
        EXPECT_EQ(logText()->cursorPosition(), startOf(step.line));
        int start = -1;
        int end = -1;
        const QString read = logText()->textAtOffset(logText()->cursorPosition(), QAccessible::LineBoundary, &start, &end);
        EXPECT_TRUE(read.startsWith(shownLines()[step.line])) << read.toStdString();
    }

    // Letters, and keys held with a modifier, are not the log's.
    EXPECT_FALSE(press(Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
    // A key the log refuses makes press return false and must not move the caret.
    EXPECT_FALSE(press(Qt::Key_Up, Qt::ShiftModifier));
    EXPECT_EQ(caretLine(), last);

    // A screen reader putting the caret somewhere lands on that place's line.
    logText()->setCursorPosition(startOf(1) + 2);
    EXPECT_EQ(caretLine(), 1);
}

TEST_F(LogReaderTest, Keys_LongLog_TheCaretLineIsScrolledIntoView_PageKeysStillScroll)
{
    appendLines(80);
    takeLogFocus();
    QQuickItem* list = item("terminalList");
    // originY is subtracted because a list view may move its origin as rows are created, so
    // contentY alone does not measure the distance from the first line.
    const auto top = [list] { return list->property("contentY").toReal() - list->property("originY").toReal(); };
    const qreal bottom = top();
    ASSERT_GT(bottom, list->height());

    press(Qt::Key_Home);
    EXPECT_NEAR(top(), 0.0, 1.0);
    press(Qt::Key_PageDown);
    EXPECT_GT(top(), list->height() / 2);
    press(Qt::Key_End);
    EXPECT_NEAR(top(), bottom, 1.0);
    press(Qt::Key_PageUp);
    EXPECT_LT(top(), bottom - list->height() / 2);
    EXPECT_TRUE(reader()->hasActiveFocus());
}

// The first visit leaves the caret on the newest line. Coming back does not move it to another
// line, so scrolling that followed caret changes alone would leave the view where Page Up had put
// it.
TEST_F(LogReaderTest, Keys_ScrolledUpFar_ComingBackToTheLogShowsItsNewestLine)
{
    appendLines(80);
    takeLogFocus();
    item("commandInput")->forceActiveFocus();
    QQuickItem* list = item("terminalList");
    const auto top = [list] { return list->property("contentY").toReal() - list->property("originY").toReal(); };
    const qreal bottom = top();
    press(Qt::Key_PageUp);
    press(Qt::Key_PageUp);
    ASSERT_LT(top(), bottom - list->height());

    takeLogFocus();

    EXPECT_NEAR(top(), bottom, 1.0);
}

// The mark depends on the keys and the caret together: one row while the log has focus, first the
// last one and then the one above after Up, and none again once the command input takes focus.
TEST_F(LogReaderTest, CaretLine_HighlightedOnlyWhileTheLogHasTheKeys)
{
    EXPECT_TRUE(highlightedRows().empty());

    takeLogFocus();
    std::vector<QQuickItem*> shown = highlightedRows();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0]->property("text").toString(), shownLines().back());
    press(Qt::Key_Up);
    shown = highlightedRows();
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0]->property("text").toString(), shownLines()[shownLines().size() - 2]);

    item("commandInput")->forceActiveFocus();
    settle();
    EXPECT_TRUE(highlightedRows().empty());
}

// Assistive tools can move focus through the action interface, without a key or the mouse. Setting
// focus is the one action offered, and carrying it out must leave the reader itself with active
// focus, so that the caret keys work from there.
TEST_F(LogReaderTest, AScreenReadersFocusAction_GivesTheLogTheKeys)
{
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(reader())->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList{QAccessibleActionInterface::setFocusAction()});

    actions->doAction(QAccessibleActionInterface::setFocusAction());
    settle();

    EXPECT_TRUE(reader()->hasActiveFocus());
}

} // namespace
} // namespace qm::test
