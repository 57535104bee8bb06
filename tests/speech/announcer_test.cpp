// The status line as a screen reader finds it, in the whole window in real
// QML on the offscreen platform: a status bar named with all of it in words that
// holds the note the game's news is spoken through; with no screen reader
// listening, nothing is said.
#include "speech/speech_fixture.h"

#include <gtest/gtest.h>

namespace qm::test {
namespace {

class AnnouncerTest : public SpeechTest {
protected:
    void SetUp() override
    {
        SpeechTest::SetUp();
        showWindow();
    }
};

TEST_F(AnnouncerTest, TheStatusLine_IsAStatusBarNamedWithAllOfIt_HoldingTheNotification)
{
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(item("statusLine"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->role(), QAccessible::StatusBar);
    const QObject* spans = item("statusLine")->property("spans").value<QObject*>();
    const QString said = spans->property("said").toString();
    EXPECT_EQ(bar->text(QAccessible::Name), said);
    EXPECT_TRUE(said.contains(QLatin1Char('\n'))) << "what is under way, on a line of its own";
    EXPECT_TRUE(said.contains(QStringLiteral("crops in stock"))) << "in words, not as drawn";
    EXPECT_TRUE(spans->property("tip").toString().contains(QStringLiteral("🧺"))) << "the tip shows it as drawn";

    QAccessibleInterface* note = QAccessible::queryAccessibleInterface(announcer());
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->role(), QAccessible::Notification);
    EXPECT_EQ(note->parent(), bar);
    EXPECT_GE(bar->indexOfChild(note), 0);
    EXPECT_FALSE(note->state().invisible);
}

TEST_F(AnnouncerTest, NoScreenReader_CommandsAndCtrlShiftS_SayNothing)
{
    ASSERT_FALSE(QAccessible::isActive());
    m_controller->runCommand("inv");
    m_controller->tick();
    pressSayStatus();

    EXPECT_TRUE(announcer()->said().isEmpty());
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(announcer())->text(QAccessible::Name).isEmpty());
}

} // namespace
} // namespace qm::test
