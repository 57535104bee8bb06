// Notices on a real session bus: what a notification service is asked, that a
// notice replaces the game's previous one, that a click on it brings the
// window back, and that the game plays on when no service answers. Run inside
// a D-Bus session of the test's own (dbus-run-session).
#include "app/dbus_notifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "support/ready_news_fixture.h"

namespace qm::test {

// What a desktop's notification daemon is asked, kept for the test.
struct NotifyCall {
    QString appName;
    // 0 asks for a new notice; another value names the shown notice to be replaced.
    uint replacesId{0};
    QString icon;
    QString summary;
    QString body;
    QStringList actions;
};

// A notification service of the test's own, on a connection of its own.
class NotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    std::vector<NotifyCall> calls{};

public Q_SLOTS:
    // Qt derives the D-Bus signature from these parameters, so their types and order must stay as
    // they are, even for the two that are not used. Otherwise the notifier's call would find no
    // matching method.
    uint Notify(const QString& appName, uint replacesId, const QString& icon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& /*hints*/, int /*expireTimeout*/)
    {
        calls.push_back({appName, replacesId, icon, summary, body, actions});
        // A replacement keeps its id, and a new notice takes the next number, so the first one
        // gets 41.
        return replacesId != 0 ? replacesId : ++m_lastId;
    }

private:
    // Starting at 40 keeps the ids away from 0, which has a meaning of its own. The tests count on
    // 41.
    uint m_lastId{40};
};

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

class DbusNotices : public ReadyNewsTest {
protected:
    void SetUp() override
    {
        ReadyNewsTest::SetUp();
        // A fatal failure here skips the test body but not TearDown, which must therefore cope
        // with a half-built fixture.
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run inside dbus-run-session";
    }

    void TearDown() override
    {
        // The controller goes first, because it was booted with a reference to the notifier.
        m_controller.reset();
        m_notifier.reset();
        // Empty in tests that never started the service. Giving up the name matters to the others,
        // since a later test may need a bus on which nobody answers.
        if (m_serviceBus) {
            m_serviceBus->unregisterService(kService);
            m_serviceBus->unregisterObject(kPath);
            QDBusConnection::disconnectFromBus(m_serviceBus->name());
        }
        ReadyNewsTest::TearDown();
    }

    void startService()
    {
        // A second, named connection lets calls pass over the bus between two parties, although
        // both live in this process.
        m_serviceBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("notification-service"));
        // The object is registered before the name, so whoever sees the service on the bus also
        // finds the object behind it.
        ASSERT_TRUE(m_serviceBus->registerObject(kPath, &m_service, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(m_serviceBus->registerService(kService));
    }

    // The player clicks a notice (or presses one of its buttons).
    void click(uint id, const QString& key)
    {
        QDBusMessage signal = QDBusMessage::createSignal(kPath, kService, QStringLiteral("ActionInvoked"));
        // The receiver gets the id of the notice first and the key of the chosen action second.
        signal << id << key;
        ASSERT_TRUE(m_serviceBus->send(signal));
    }

    DbusNotifier& notifier()
    {
        // Both callbacks read the fixture when they are called, so a test can change m_inSight
        // after the notifier exists. Another call destroys the former notifier and leaves
        // references to it dangling.
        m_notifier = std::make_unique<DbusNotifier>([this] { return m_inSight; }, [this] { ++m_broughtBack; });
        return *m_notifier;
    }

    GameController& bootWithNotices() { return bootWith(notifier()); }

    // Long enough for a call to the service and its answer to go round.
    void afterTick() override { QTest::qWait(50); }

    NotificationService m_service{};
    std::optional<QDBusConnection> m_serviceBus{};
    std::unique_ptr<DbusNotifier> m_notifier{};
    bool m_inSight{false};
    int m_broughtBack{0};
};

TEST_F(DbusNotices, TheServiceIsAskedInTheDisguise_EachNoticeReplacesTheLast_AClickBringsTheWindowBack)
{
    startService();
    DbusNotifier& shown = notifier();
    std::vector<bool> answers;
    const DesktopNotice notice{"proc-monitor", "proc-monitor: 2 jobs finished", "queue idle · exit status 0", "Open"};

    shown.show(notice, [&answers](bool answered) { answers.push_back(answered); });
    // The wait keeps the event loop turning, without which neither call nor answer would arrive.
    // The second notice must not go out earlier: the id it has to replace comes with this answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 1; }, 5000));
    shown.show(notice, [&answers](bool answered) { answers.push_back(answered); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 2; }, 5000));

    EXPECT_EQ(answers, (std::vector<bool>{true, true}));
    ASSERT_EQ(m_service.calls.size(), 2U);
    const NotifyCall& first = m_service.calls[0];
    EXPECT_EQ(first.appName, QStringLiteral("proc-monitor"));
    EXPECT_EQ(first.replacesId, 0U);
    EXPECT_EQ(first.icon, QStringLiteral("utilities-system-monitor"));
    EXPECT_EQ(first.summary, QStringLiteral("proc-monitor: 2 jobs finished"));
    EXPECT_EQ(first.body, QStringLiteral("queue idle · exit status 0"));
    // Keys and labels alternate: "default" is the key sent back by a click on the notice, "Open"
    // the label shown to the player.
    EXPECT_EQ(first.actions, (QStringList{QStringLiteral("default"), QStringLiteral("Open")}));
    EXPECT_EQ(m_service.calls[1].replacesId, 41U) << "the second replaces the first";

    click(7, QStringLiteral("default"));     // someone else's notice
    click(41, QStringLiteral("snooze"));     // not a click on the notice
    // There is no event to wait for when nothing should happen, so both signals get a fixed time
    // to arrive before the count is checked.
    QTest::qWait(100);
    EXPECT_EQ(m_broughtBack, 0);
    click(41, QStringLiteral("default"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_broughtBack == 1; }, 5000));
}

TEST_F(DbusNotices, NoServiceOnTheBus_TheNoticeIsNotTaken)
{
    // A precondition of the test: with a service on the bus the notice could be taken after all.
    ASSERT_FALSE(QDBusConnection::sessionBus().interface()->isServiceRegistered(kService).value());
    // Stays empty until the callback runs, which tells "no answer yet" apart from the answer "not
    // taken".
    std::optional<bool> answer;
    notifier().show(DesktopNotice{"proc-monitor", "s", "b", "Open"}, [&answer](bool answered) { answer = answered; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
    EXPECT_FALSE(*answer);
}

TEST_F(DbusNotices, AGameAway_NoticesReachTheService_NoneInSight_OneAMinute_NoneWhenOff)
{
    startService();
    GameController& controller = bootWithNotices();
    controller.runCommand("notify on");
    // Two crops ripen by the first tick and share one notice, hence "2 jobs finished". The third
    // ripens at 20 seconds, within a minute of that notice.
    cloverRipeningIn(0, 1000);
    cloverRipeningIn(2, 1000);
    cloverRipeningIn(4, 20000);

    tickAfter(1000);
    ASSERT_EQ(m_service.calls.size(), 1U);
    EXPECT_EQ(m_service.calls[0].summary, QStringLiteral("proc-monitor: 2 jobs finished"));
    EXPECT_EQ(m_service.calls[0].body, QStringLiteral("queue idle · exit status 0"));
    // Now at 21 seconds, 20 after the first notice, so the third crop has to wait.
    tickAfter(20000);
    EXPECT_EQ(m_service.calls.size(), 1U) << "one a minute at most";
    // Now at 61 seconds, a full minute after the first notice. The new one counts 3: the two
    // already reported and the one held back.
    tickAfter(40000);
    ASSERT_EQ(m_service.calls.size(), 2U);
    EXPECT_EQ(m_service.calls[1].summary, QStringLiteral("proc-monitor: 3 jobs finished"));
    EXPECT_EQ(m_service.calls[1].replacesId, 41U);

    m_inSight = true;
    cloverRipeningIn(6, 1000);
    // More than a minute passes, so the limit cannot be what holds the notice back; the window in
    // sight is the reason.
    tickAfter(61000);
    EXPECT_EQ(m_service.calls.size(), 2U) << "the window is in sight";

    m_inSight = false;
    // The window is out of sight again and the minute is over once more, so the setting alone
    // keeps the service from being asked.
    controller.runCommand("notify off");
    cloverRipeningIn(0, 1000);
    tickAfter(61000);
    EXPECT_EQ(m_service.calls.size(), 2U) << "switched off";
}

TEST_F(DbusNotices, AGameAway_NoServiceAnswers_SaidOnceInTheLog_TheWorldGoesOn)
{
    GameController& controller = bootWithNotices();
    controller.runCommand("notify on");
    cloverRipeningIn(0, 1000);
    tickAfter(1000);
    // The failure is learned from an answer that comes later than the tick, so the log has to be
    // awaited.
    ASSERT_TRUE(QTest::qWaitFor([this] { return logHas("no desktop notification service answered — notices stay off"); },
                                10000));
    cloverRipeningIn(2, 1000);
    // Past the one-minute limit, so a game still trying to send notices would try again here and
    // could log the failure a second time.
    tickAfter(61000);
    // Leaves time for a late second complaint to reach the log before the lines are counted.
    QTest::qWait(500);
    int said = 0;
    for (const LogLine& line : logLines()) said += line.text.starts_with("no desktop notification service") ? 1 : 0;
    EXPECT_EQ(said, 1);
    // The game's own log still reports the crop although notices stay off. Plot index 2 is shown
    // to the player as @3.
    EXPECT_TRUE(logHas("🧺 ready: ☘️ Clover @3"));
}

} // namespace
} // namespace qm::test

#include "dbus_notices_test.moc"
