// What the window tells a listening screen reader, event by event, caught in
// place of the platform's bridge: the log's changes as precise text events,
// its caret, and the game's news spoken once per event through the status
// line. Runs where Qt's accessibility is on (on_accessibility_bus.sh).
#include "speech/speech_fixture.h"
#include "support/accessibility_events.h"
#include "panels/garden_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qm::test {
namespace {

// Each test shows a scene, empties m_events->heard, acts, and then reads what was recorded.
// Without that clear, the events sent while the scene opened would be counted as well.
class SpokenEventsTest : public SpeechTest {
protected:
    void SetUp() override
    {
        // Qt's bridge turns accessibility on once it has found the bus.
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
            << "no accessibility: run on an AT-SPI bus";
        // The wait above has to come before the recorder is built: the recorder's constructor
        // turns accessibility on by itself, so a later check would pass even with no bus.
        SpeechTest::SetUp();
        m_events = std::make_unique<AccessibilityEvents>();
    }

    void TearDown() override
    {
        // The recorder goes first. Its destructor removes the update handler and turns
        // accessibility off, so the scene is torn down with nobody recording.
        m_events.reset();
        SpeechTest::TearDown();
    }

    // Everything the screen reader was told to say, in order. (Qt tells of
    // the note once more, wordless, when the window first shows it.)
    [[nodiscard]] std::vector<std::string> spoken() const
    {
        std::vector<std::string> said;
        // The text of an ObjectShow event is the note's name at the moment it was sent, so earlier
        // messages keep their words after the note changes. The list reaches back to the last
        // heard.clear().
        for (const HeardEvent& event : m_events->of(announcer(), QAccessible::ObjectShow)) {
            if (!event.text.isEmpty()) said.push_back(event.text.toStdString());
        }
        return said;
    }

    // Held by pointer because it must be made after the base SetUp and dropped before the base
    // TearDown, a shorter life than the fixture's own.
    std::unique_ptr<AccessibilityEvents> m_events{};
};

TEST_F(SpokenEventsTest, NewLines_OneInsertAtTheEnd_NothingElseTold)
{
    showTerminal();
    // Counted in whole characters, not UTF-16 units: an emoji in the log counts as one here, while
    // QString::size() would give two and shift the expected position.
    const int before = characters(wholeLog());
    m_events->heard.clear();

    appendLines(2);

    const std::vector<HeardEvent> told = m_events->textChanges(reader());
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].type, QAccessible::TextInserted);
    EXPECT_EQ(told[0].position, before);
    EXPECT_EQ(told[0].text, "\nline 1\nline 2");
    EXPECT_EQ(wholeLog(), shownLines().join(QLatin1Char('\n')));
}

TEST_F(SpokenEventsTest, FullLog_TheOldestLeaveAtTheStart_TheNewComeAtTheEnd)
{
    showTerminal();
    appendLines(static_cast<int>(TerminalLog::maxLines));
    ASSERT_EQ(log().lines().size(), TerminalLog::maxLines);
    // Taken before the append, while the two oldest lines are still there. Each goes with the
    // break after it, so the third line then starts the text at 0.
    const QString leaving = shownLines()[0] + "\n" + shownLines()[1] + "\n";
    m_events->heard.clear();

    appendLines(2);

    const std::vector<HeardEvent> told = m_events->textChanges(reader());
    // Removal comes before insertion. A reader that applies the events to its own copy in this
    // order ends up with the log's text.
    ASSERT_EQ(told.size(), 2U);
    EXPECT_EQ(told[0].type, QAccessible::TextRemoved);
    EXPECT_EQ(told[0].position, 0);
    EXPECT_EQ(told[0].text, leaving);
    EXPECT_EQ(told[1].type, QAccessible::TextInserted);
    EXPECT_EQ(told[1].text, "\nline 201\nline 202");
    // The insert's position counts in the text as it is after the removal. With 100 characters, 14
    // leaving and 18 coming, the insert is at 86 and the final length is 104, so 104 - 18 = 86.
    EXPECT_EQ(told[1].position, characters(wholeLog()) - characters(told[1].text));
    EXPECT_EQ(wholeLog(), shownLines().join(QLatin1Char('\n')));
}

TEST_F(SpokenEventsTest, Clear_TakesTheWholeTextOutOnce_TheNextAnswerStartsItAgain)
{
    showTerminal();
    appendLines(3);
    const QString before = wholeLog();
    m_events->heard.clear();

    m_controller->runCommand("clear");

    std::vector<HeardEvent> told = m_events->textChanges(reader());
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].type, QAccessible::TextRemoved);
    EXPECT_EQ(told[0].position, 0);
    EXPECT_EQ(told[0].text, before);
    // The command's own echo is gone too: the text is left empty, not holding one line.
    EXPECT_EQ(logText()->characterCount(), 0);

    m_events->heard.clear();
    m_controller->runCommand("garden");
    told = m_events->textChanges(reader());
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].type, QAccessible::TextInserted);
    EXPECT_EQ(told[0].position, 0);
    // There is no leading line break this time, because the log was empty. The echo and its answer
    // arrive as one insert, not one for each line.
    EXPECT_EQ(told[0].text, "$ garden\ngarden view");
}

TEST_F(SpokenEventsTest, Caret_FocusThenEachMoveTold_WhereTheLineStarts_NoMoveNoWord)
{
    showTerminal();
    appendLines(3);
    const int last = static_cast<int>(shownLines().size()) - 1;
    m_events->heard.clear();

    takeLogFocus();
    EXPECT_EQ(m_events->of(reader(), QAccessible::Focus).size(), 1U);

    struct Step {
        Qt::Key key;
        int told;  // where the caret is said to be; -1: nothing told
    };
    // The steps build on each other, since every key starts from where the last one left the
    // caret. Focus puts it on the last line, so Up leads to last - 1. Up on the first line and
    // Down on the last cannot move, and so must tell nothing.
    const std::vector<Step> steps{{Qt::Key_Up, startOf(last - 1)}, {Qt::Key_Home, 0}, {Qt::Key_Up, -1},
                                  {Qt::Key_End, startOf(last)},    {Qt::Key_Down, -1}};
    for (const Step& step : steps) {
        SCOPED_TRACE(QKeySequence{step.key}.toString().toStdString());
        m_events->heard.clear();
        press(step.key);
        const std::vector<HeardEvent> moved = m_events->of(reader(), QAccessible::TextCaretMoved);
        ASSERT_EQ(moved.size(), step.told < 0 ? 0U : 1U);
        if (step.told >= 0) {
            EXPECT_EQ(moved[0].position, step.told);
        }
    }
    // New lines while reading: told as text, not as a move of the caret.
    m_events->heard.clear();
    // The caret stands on the last line after End and the Down that did not move it. A line
    // arriving below must not pull it along.
    appendLines(1);
    EXPECT_TRUE(m_events->of(reader(), QAccessible::TextCaretMoved).empty());
    EXPECT_EQ(m_events->textChanges(reader()).size(), 1U);
}

TEST_F(SpokenEventsTest, AScreenReaderComes_TheBootReportIsSpokenOnce)
{
    // Nobody listens while the window opens.
    QAccessible::setActive(false);
    // With accessibility off the recorder's handler is still installed, so the empty list checked
    // next means the window really said nothing while it opened.
    showWindow();
    ASSERT_TRUE(spoken().empty());

    QAccessible::setActive(true);
    // The second pass gives a repeated report the chance to turn up before the messages are
    // compared.
    settle();
    settle();

    EXPECT_EQ(spoken(), std::vector<std::string>{answerSince(0)});
    // The length matters to the check above: spoken_news_test has a start report of four lines cut
    // to two and a count, which would no longer equal answerSince(0).
    EXPECT_EQ(log().lines().size(), 3U) << "a new game's boot report is said whole";
}

TEST_F(SpokenEventsTest, CommandsClicksAndTab_EachAnswerSpokenOnce_WithoutTheEcho)
{
    showWindow();
    m_events->heard.clear();
    int emptyPlot = -1;
    // Stops at the first empty plot; emptyPlot stays -1 if there is none, which the assertion
    // below catches.
    for (std::size_t i = 0; i < m_controller->state().slots.size() && emptyPlot < 0; ++i) {
        if (m_controller->state().slots[i].type == SlotType::empty) emptyPlot = static_cast<int>(i);
    }
    ASSERT_GE(emptyPlot, 0);

    struct Step {
        std::string what;
        std::function<void()> act;
    };
    const std::vector<Step> steps{
        {"a purchase", [this] { m_controller->runCommand("shop buy carrot"); }},
        {"a refusal", [this] { m_controller->runCommand("frobnicate now"); }},
        {"a long page, said whole", [this] { m_controller->runCommand("help"); }},
        {"a click on a plot", [this, emptyPlot] { m_controller->onSlotClick(emptyPlot); }},
        {"Tab listing verbs", [this] { static_cast<void>(m_controller->autocomplete("s")); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The recorder is not cleared between steps, only counted, because the name changes of all
        // steps are compared with the spoken list at the end.
        const std::size_t before = spoken().size();
        const std::int64_t revision = log().revision();
        step.act();
        settle();
        const std::vector<std::string> said = spoken();
        ASSERT_EQ(said.size(), before + 1);
        EXPECT_EQ(said.back(), answerSince(revision));
        // This looks for "$ " anywhere in the answer, so an amount such as "8$" followed by a
        // space would fail it as well as an echo.
        EXPECT_EQ(said.back().find("$ "), std::string::npos);
    }
    // Each time the new words are told as the note's name first.
    std::vector<std::string> renamed;
    for (const HeardEvent& event : m_events->of(announcer(), QAccessible::NameChanged)) {
        renamed.push_back(event.text.toStdString());
    }
    // Empty names are not filtered out here, so equal lists mean one name change for each message
    // and no blanking of the note in between.
    EXPECT_EQ(renamed, spoken());
}

TEST_F(SpokenEventsTest, TheWorld_SpokenUntilMuted_AnswersStillSpoken)
{
    showWindow();
    m_events->heard.clear();

    m_clock.advance(60 * 60 * 1000);
    std::int64_t revision = log().revision();
    m_controller->tick();
    settle();
    // The hour must have brought news, or the count of messages below would prove nothing.
    ASSERT_GT(log().revision(), revision);
    ASSERT_EQ(spoken().size(), 1U);
    // The first new line sits at size minus the number of new ones: with 3 old lines and 5 new, 8
    // - 5 = 3.
    const LogLine& firstNews = log().lines()[log().lines().size() - log().countSince(revision)];
    // Only the beginning is compared, since a burst of world news may be cut short after its first
    // lines.
    EXPECT_EQ(spoken()[0].rfind(firstNews.text, 0), 0U) << spoken()[0];

    revision = log().revision();
    m_controller->runCommand("mute on");
    settle();
    ASSERT_EQ(spoken().size(), 2U);
    EXPECT_EQ(spoken()[1], answerSince(revision));

    // A beat that logs says nothing now; a quiet one neither.
    m_clock.advance(60 * 60 * 1000);
    revision = log().revision();
    m_controller->tick();
    m_controller->tick();
    settle();
    // Shows that the beat did log something, so the unchanged count below comes from the muting
    // and not from an uneventful hour.
    ASSERT_GT(log().revision(), revision);
    EXPECT_EQ(spoken().size(), 2U);

    revision = log().revision();
    m_controller->runCommand("inv");
    settle();
    ASSERT_EQ(spoken().size(), 3U);
    EXPECT_EQ(spoken()[2], answerSince(revision));
}

TEST_F(SpokenEventsTest, CtrlShiftS_SpeaksTheWholeStatusLineInWords_AndTheSoonestThing_ExpandedAndFolded)
{
    showWindow();
    GameState& state = m_controller->state();
    // Planted 50 seconds ago on the first plot, index 0, which the status line calls @1. The 24s
    // expected below are what is left of 74 seconds of growth.
    state.slots[0] = PlotSlot::plant("loam", "fresh", 0, "clover", m_clock.nowMs() - 50'000);
    m_controller->tick();
    settle();
    m_events->heard.clear();
    const std::string status =
        QAccessible::queryAccessibleInterface(item("statusLine"))->text(QAccessible::Name).toStdString();
    ASSERT_TRUE(m_controller->state().quest.has_value());
    // Read from the state, so the expected sentence holds for whatever amount the quest asks.
    const std::string need = std::to_string(m_controller->state().quest->need);
    EXPECT_EQ(status, "Clear, balance 28$, level 1, selected: Grass ×6\n9 crops in stock, 1 growing, quest 0 of " + need +
                          "\nnext: ☘️ Clover @1 in 24s");

    pressSayStatus();
    EXPECT_EQ(spoken(), std::vector<std::string>{status});

    m_controller->toggleExpanded();
    settle();
    // From here on reader() is null, so helpers that go through it, such as wholeLog() and
    // caretLine(), must not be called.
    ASSERT_EQ(reader(), nullptr) << "folded to the title bar";
    pressSayStatus();
    // The same words twice, "24s" included, because the test does not advance m_clock between the
    // two presses.
    EXPECT_EQ(spoken(), (std::vector<std::string>{status, status}));
}

// A click on an empty plot with no seed chosen plants nothing and logs
// nothing; the screen reader hears the plot's tip instead, once.
TEST_F(SpokenEventsTest, EmptyPlotClick_NoSeedChosen_SaysThePlotsTip)
{
    showWindow();
    m_controller->selectSeed(std::nullopt);
    settle();
    const std::vector<PlotSlot>& slots = m_controller->state().slots;
    const auto empty = std::find_if(slots.begin(), slots.end(), [](const PlotSlot& s) { return s.type == SlotType::empty; });
    ASSERT_NE(empty, slots.end());
    const auto index = static_cast<std::int64_t>(empty - slots.begin());
    // Plot names count from 1 and the slots from 0, so index 3 is "plot-4".
    QQuickItem* plot = item(("plot-" + std::to_string(index + 1)).c_str());
    ASSERT_NE(plot, nullptr);
    // The garden has its own announcer, so spoken(), which listens to the terminal's, would miss
    // this message.
    const auto* gardenAnnouncer = item("gardenAnnouncer");
    ASSERT_NE(gardenAnnouncer, nullptr);
    const std::size_t logged = log().lines().size();
    m_events->heard.clear();

    QTest::mouseClick(m_scene.get(), Qt::LeftButton, Qt::NoModifier,
                      plot->mapToScene(QPointF{plot->width() / 2, plot->height() / 2}).toPoint());
    settle();

    std::vector<std::string> said;
    for (const HeardEvent& event : m_events->of(gardenAnnouncer, QAccessible::ObjectShow)) {
        if (!event.text.isEmpty()) said.push_back(event.text.toStdString());
    }
    const std::string tip = plotTip(m_controller->state(), index, m_controller->context().clock(), std::nullopt);
    // Makes sure the expected text is the tip for no chosen seed, so the comparison below cannot
    // pass on some other tip.
    EXPECT_NE(tip.find("no plant selected"), std::string::npos) << tip;
    EXPECT_EQ(said, std::vector<std::string>{tip});
    EXPECT_EQ(log().lines().size(), logged);
}

TEST_F(SpokenEventsTest, CtrlShiftS_InPolish_SaysTheChipsWithNumbersThatAgree)
{
    showWindow();
    // Three plantings bring the stock from 9 to 6 and the growing crops to 3. Polish word forms
    // follow the number, hence "6 roślin" but "3 rosną".
    for (const char* line : {"plant grass", "plant grass", "plant clover"}) m_controller->runCommand(line);
    m_controller->runCommand("lang pl");
    settle();
    ASSERT_TRUE(m_controller->state().quest.has_value());
    const std::string need = std::to_string(m_controller->state().quest->need);

    pressSayStatus();
    ASSERT_FALSE(spoken().empty());
    // The crop planted last stays chosen.
    EXPECT_EQ(spoken().back(),
              "Pogodnie, saldo 28$, poziom 1, wybrano: Koniczyna ×1\n6 roślin w zapasie, 3 rosną, zadanie 0 z " + need +
                  "\ndalej: 🌱 Trawa @3 za 55s");
    // The drawn text keeps its short form, "3ros", while the spoken name has the full word.
    const QString drawn = item("statusLine")->property("spans").value<QObject*>()->property("tip").toString();
    EXPECT_TRUE(drawn.contains(QStringLiteral("3ros"))) << drawn.toStdString();
    // The language outlives this test, so English is put back for the ones that follow.
    m_controller->runCommand("lang en");
}

} // namespace
} // namespace qm::test
