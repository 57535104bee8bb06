// The log's rows follow its revision: inserts at the end, removals at the
// front, a reset only for a cleared log, and silence when nothing was logged.
#include "terminal/terminal_fixture.h"
#include "ui/terminal/terminal_log_model.h"

#include <QAbstractItemModelTester>
#include <QColor>
#include <QSignalSpy>

#include <optional>
#include <vector>

namespace qm::test {
namespace {

// A model fed by the fixture's session, with one spy for each signal the tests count. The row
// signals come from the list model behind lines(), revisionChanged from the TerminalLogModel
// itself. The spies are attached after setSession, so the rows of the boot report are not in their
// counts.
class TerminalLogModelTest : public TerminalTest {
protected:
    void SetUp() override
    {
        // The base goes first: it makes the session the model is given below.
        TerminalTest::SetUp();
        m_model.emplace();
        m_model->setSession(m_session.get());
        m_lines = m_model->lines();
        // Checks every signal the model sends against its rows, and stops the run on a fault.
        m_tester.emplace(lines(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        m_inserted.emplace(lines(), &QAbstractItemModel::rowsInserted);
        m_removed.emplace(lines(), &QAbstractItemModel::rowsRemoved);
        m_reset.emplace(lines(), &QAbstractItemModel::modelReset);
        m_changed.emplace(lines(), &QAbstractItemModel::dataChanged);
        m_revision.emplace(&*m_model, &TerminalLogModel::revisionChanged);
    }

    void TearDown() override
    {
        // The reverse of SetUp: the spies and the tester watch the model, so they go before it,
        // and the model goes before the base drops the session.
        m_revision.reset();
        m_changed.reset();
        m_reset.reset();
        m_removed.reset();
        m_inserted.reset();
        m_tester.reset();
        m_model.reset();
        TerminalTest::TearDown();
    }

    [[nodiscard]] LogLineListModel* lines() const { return m_lines; }

    [[nodiscard]] QVariant cell(int row, LogLineListModel::Role role) const
    {
        return lines()->data(lines()->index(row), role);
    }

    // The rows' texts next to the log's.
    void expectRowsMatchTheLog() const
    {
        const std::deque<LogLine>& logged = m_controller->context().log.lines();
        // The loop below indexes the log by the model's row count, so a model with more rows than
        // the log would read past its end. The ASSERT leaves only this helper; the calling test
        // goes on.
        ASSERT_EQ(lines()->rowCount(), static_cast<int>(logged.size()));
        for (int row = 0; row < lines()->rowCount(); ++row) {
            const std::string& text = logged[static_cast<std::size_t>(row)].text;
            // An empty line is shown as one space, so it is the one text that differs from the
            // log's.
            EXPECT_EQ(cell(row, LogLineListModel::TextRole).toString().toStdString(), text.empty() ? " " : text);
        }
    }

    // Where rows went in and out: (first, last) of each signal.
    static std::vector<std::pair<int, int>> spans(const QSignalSpy& spy)
    {
        std::vector<std::pair<int, int>> found;
        // Both row signals carry (parent, first, last), so the span is in arguments 1 and 2.
        for (const QList<QVariant>& call : spy) found.emplace_back(call.at(1).toInt(), call.at(2).toInt());
        return found;
    }

    // Optionals, because the model can be set up only once the session exists, and TearDown has to
    // choose the order in which they go.
    std::optional<TerminalLogModel> m_model{};
    LogLineListModel* m_lines{nullptr};
    std::optional<QAbstractItemModelTester> m_tester{};
    std::optional<QSignalSpy> m_inserted{};
    std::optional<QSignalSpy> m_removed{};
    std::optional<QSignalSpy> m_reset{};
    std::optional<QSignalSpy> m_changed{};
    std::optional<QSignalSpy> m_revision{};
};

TEST_F(TerminalLogModelTest, Start_HoldsTheBootReport)
{
    EXPECT_GT(lines()->rowCount(), 0);
    expectRowsMatchTheLog();
    EXPECT_EQ(m_model->revision(), log().revision());
}

TEST_F(TerminalLogModelTest, LinesArrive_InsertedAtTheEndWithoutAReset)
{
    const int before = lines()->rowCount();
    appendLines(3);
    appendLines(1);

    // With 10 rows before, three lines fill rows 10 to 12 and the next one row 13: one insert for
    // each notification, not for each line.
    EXPECT_EQ(spans(*m_inserted), (std::vector<std::pair<int, int>>{{before, before + 2}, {before + 3, before + 3}}));
    EXPECT_EQ(m_removed->count(), 0);
    EXPECT_EQ(m_reset->count(), 0);
    EXPECT_EQ(m_changed->count(), 0);
    // The revision is announced once for each appendLines as well, though four lines were logged.
    EXPECT_EQ(m_revision->count(), 2);
    expectRowsMatchTheLog();
}

TEST_F(TerminalLogModelTest, TypedCommand_ItsEchoAndAnswerArriveAsInserts)
{
    m_controller->runCommand("stats");

    // The echo and the answer come in one insert, so the view sees a command's output as a single
    // change.
    ASSERT_EQ(m_inserted->count(), 1);
    EXPECT_EQ(m_reset->count(), 0);
    expectRowsMatchTheLog();
}

TEST_F(TerminalLogModelTest, NotificationWithoutNewLines_SignalsNothing)
{
    notifyScreen();
    m_timer.onTick();
    // The tick may have logged world news; what matters is a beat that logged nothing.
    m_inserted->clear();
    // The other three spies are not emptied: the tick may add rows, but it may not remove, reset
    // or change one.
    m_revision->clear();
    notifyScreen();
    notifyScreen();

    EXPECT_EQ(m_inserted->count(), 0);
    EXPECT_EQ(m_removed->count(), 0);
    EXPECT_EQ(m_reset->count(), 0);
    EXPECT_EQ(m_changed->count(), 0);
    EXPECT_EQ(m_revision->count(), 0);
}

TEST_F(TerminalLogModelTest, FullLog_EachNewLineRemovesTheOldestFromTheFront)
{
    // As many lines as the log can hold push out the whole boot report, so from here each new line
    // costs an old one.
    appendLines(static_cast<int>(TerminalLog::maxLines));
    ASSERT_EQ(lines()->rowCount(), 200);
    m_inserted->clear();
    m_removed->clear();

    appendLines(5);

    // Rows 0 to 4 go first, which leaves 195; the five new lines then take rows 195 to 199. The
    // insert's numbers hold only if the removal came before it.
    EXPECT_EQ(spans(*m_removed), (std::vector<std::pair<int, int>>{{0, 4}}));
    EXPECT_EQ(spans(*m_inserted), (std::vector<std::pair<int, int>>{{195, 199}}));
    EXPECT_EQ(m_reset->count(), 0);
    expectRowsMatchTheLog();
}

TEST_F(TerminalLogModelTest, MoreLinesThanTheLogHolds_ReplaceEveryRow)
{
    appendLines(10);
    m_inserted->clear();

    // More than the 200 the log keeps: the first 50 of these are gone before the model hears of
    // any, and no old row survives. Even that must not come as a reset.
    appendLines(250);

    EXPECT_EQ(lines()->rowCount(), 200);
    EXPECT_EQ(m_reset->count(), 0);
    expectRowsMatchTheLog();
}

TEST_F(TerminalLogModelTest, Cleared_IsOneReset)
{
    appendLines(4);
    m_inserted->clear();

    m_controller->runCommand("clear");

    // The whole command is one reset; whatever the log holds afterwards is part of it and not
    // inserted separately.
    EXPECT_EQ(m_reset->count(), 1);
    EXPECT_EQ(m_inserted->count(), 0);
    expectRowsMatchTheLog();
    EXPECT_EQ(m_model->revision(), log().revision());
}

// A clear followed by new lines before the screen hears of it: the rows are
// the new lines only.
TEST_F(TerminalLogModelTest, ClearedThenLinesInOneNotification_IsAResetToTheNewLines)
{
    // Each count leaves the log shorter than the five lines just added. With 0 the rows simply go;
    // with 1 or 3 the model must see that the log was cleared and not take the new lines for an
    // addition to the old rows.
    for (const int fresh : {0, 1, 3}) {
        SCOPED_TRACE(fresh);
        appendLines(5);
        m_reset->clear();
        log().clear();
        // With 0 nothing is logged, but the screen is still notified, which is how the model hears
        // of the clear.
        appendLines(fresh);

        EXPECT_EQ(m_reset->count(), 1);
        EXPECT_EQ(lines()->rowCount(), fresh);
        expectRowsMatchTheLog();
    }
}

TEST_F(TerminalLogModelTest, Roles_ColourByStyleTextAndLink)
{
    struct Case {
        std::string text;
        std::string style;
        std::optional<std::string> url;
        QString shown;
        QColor colour;
    };
    // "shout" stands for a style the model has no colour for: it gets the same grey as "dim".
    const std::vector<Case> cases{
        {"ok", "success", std::nullopt, "ok", QColor{0x7E, 0xE7, 0x87}},
        {"no", "error", std::nullopt, "no", QColor{0xFF, 0x7B, 0x72}},
        {"hm", "warning", std::nullopt, "hm", QColor{0xF2, 0xCC, 0x60}},
        {"update 9.9.9 · https://quillmoss.example", "system", "https://quillmoss.example",
         "update 9.9.9 · https://quillmoss.example", QColor{0x79, 0xC0, 0xFF}},
        {"$ help", "cmd", std::nullopt, "$ help", QColor{0xC9, 0xD1, 0xD9}},
        {"quiet", "dim", std::nullopt, "quiet", QColor{0x6E, 0x76, 0x81}},
        {"odd", "shout", std::nullopt, "odd", QColor{0x6E, 0x76, 0x81}},
        // An empty line is one space, so it keeps a line's height.
        {"", "dim", std::nullopt, " ", QColor{0x6E, 0x76, 0x81}},
    };
    for (const Case& c : cases) log().log(c.text, c.style, c.url);
    notifyScreen();

    // The cases are the last rows, after the boot report: with 20 rows and 8 cases the first is
    // row 12.
    const int first = lines()->rowCount() - static_cast<int>(cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.style + " [" + c.text + "]");
        const int row = first + static_cast<int>(i);
        EXPECT_EQ(cell(row, LogLineListModel::TextRole).toString(), c.shown);
        EXPECT_EQ(cell(row, LogLineListModel::ColourRole).value<QColor>(), c.colour);
        // A line without a link gives an empty address, and HasLinkRole tells the two apart.
        EXPECT_EQ(cell(row, LogLineListModel::UrlRole).toString().toStdString(), c.url.value_or(""));
        EXPECT_EQ(cell(row, LogLineListModel::HasLinkRole).toBool(), c.url.has_value());
    }
}

TEST_F(TerminalLogModelTest, ScrollMemory_IsWrittenIntoTheLog)
{
    QSignalSpy stick{&*m_model, &TerminalLogModel::stickToBottomChanged};
    QSignalSpy offset{&*m_model, &TerminalLogModel::scrollOffsetChanged};
    EXPECT_TRUE(m_model->stickToBottom());
    EXPECT_EQ(m_model->scrollOffset(), 0.0);

    m_model->setStickToBottom(false);
    m_model->setScrollOffset(132.5);
    // The same values a second time: each signal is still counted once below, so setting what is
    // already set stays silent.
    m_model->setStickToBottom(false);
    m_model->setScrollOffset(132.5);

    EXPECT_FALSE(log().stickToBottom);
    EXPECT_EQ(log().scrollOffset, 132.5);
    EXPECT_EQ(stick.count(), 1);
    EXPECT_EQ(offset.count(), 1);

    // A model made later, as an unfolded pane makes one, reads the same place.
    TerminalLogModel again;
    // The place is kept in the log and not in the model, so it outlives any one model.
    again.setSession(m_session.get());
    EXPECT_FALSE(again.stickToBottom());
    EXPECT_EQ(again.scrollOffset(), 132.5);
}

TEST_F(TerminalLogModelTest, SessionGoneFirst_TheGameGoesOnWithoutTheModel)
{
    // The model still exists here and has to let go of the session by itself. The lines below go
    // through the controller, which does not need the session.
    m_session.reset();
    appendLines(2);
    m_controller->runCommand("stats");

    EXPECT_EQ(m_inserted->count(), 0);
    EXPECT_EQ(m_model->session(), nullptr);
}

// The pane can go while the game's change is being passed on; the model must
// not hear the rest of it.
using TerminalLogModelLifetimeTest = TerminalTest;

TEST_F(TerminalLogModelLifetimeTest, ModelGoneDuringANotification_IsNotCalledAfterwards)
{
    bool remove = false;
    auto model = std::make_unique<TerminalLogModel>();
    // Heard before the model: it goes in the middle of the change.
    QObject::connect(m_session.get(), &GameSession::gameChanged, [&] {
        if (remove) model.reset();
    });
    // Slots run in the order they were connected. The lambda was connected first, so it destroys
    // the model while gameChanged is still being passed on.
    model->setSession(m_session.get());
    const QSignalSpy revision{model.get(), &TerminalLogModel::revisionChanged};
    // Armed only now, so the model is certain to be alive until the notification under test.
    remove = true;

    appendLines(1);

    EXPECT_EQ(model, nullptr);
    EXPECT_EQ(revision.count(), 0);
}

} // namespace
} // namespace qm::test
