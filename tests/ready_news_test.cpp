/*
 * Plays short farms through a GameController and checks how it tells the player that crops are
 * ripe: in the log, in desktop notices and in the tip on what ripens next. Tests plant, move time
 * with tickAfter, then read the log by prefix or the notices that RecordingNotifier has kept. The
 * notifier belongs to the fixture, so its record runs on over a second boot within one test. Plots
 * count from 0 in the state but from 1 in commands and texts.
 */
#include "state/game_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "l10n/l10n.h"
#include "platform/desktop_notifier.h"
#include "state/game_state_json.h"
#include "support/ready_news_fixture.h"
#include "support/store_fixture.h"

namespace qm {
namespace {

using test::kStoreNow;
using test::plantPlot;

constexpr std::int64_t kClover = test::kCloverMs;
constexpr std::int64_t kHour = 60 * 60 * 1000;

// The desktop as a test sees it: whether the window is in sight is set by the
// test, every notice put up is kept with the call that answers it.
class RecordingNotifier final : public DesktopNotifier {
public:
    [[nodiscard]] bool windowInSight() const override { return inSight; }
    void show(const DesktopNotice& notice, std::function<void(bool)> answered) override
    {
        // Both lists grow together, so answers[i] belongs to shown[i]. The call is only stored:
        // until a test makes it, the desktop has not answered.
        shown.push_back(notice);
        answers.push_back(std::move(answered));
    }

    bool inSight{false};
    std::vector<DesktopNotice> shown{};
    std::vector<std::function<void(bool)>> answers{};
};

class ReadyNews : public test::ReadyNewsTest {
protected:
    GameController& boot() { return bootWith(m_notifier); }

    [[nodiscard]] std::vector<LogLine> linesStartingWith(const std::string& start) const
    {
        std::vector<LogLine> found;
        for (const LogLine& line : logLines()) {
            if (line.text.starts_with(start)) found.push_back(line);
        }
        return found;
    }

    [[nodiscard]] std::vector<std::string> summaries() const
    {
        std::vector<std::string> said;
        for (const DesktopNotice& notice : m_notifier.shown) said.push_back(notice.summary);
        return said;
    }

    RecordingNotifier m_notifier{};
};

TEST_F(ReadyNews, RipeningLine_NoneForWhatRipenedWhileClosed_ThenOnceForEachBeatThatRipensSome)
{
    GameState saved = test::seededNewGame(3, kStoreNow - 3 * kHour);
    saved.slots[0] = plantPlot("grass", kStoreNow - 10 * kHour);
    // Planted two seconds short of a full clover growth ago, so at kStoreNow these plots have 2000
    // ms left. Slots 5 and 7 share the moment and must come out in one line.
    saved.slots[5] = plantPlot("clover", kStoreNow - kClover + 2000);
    saved.slots[7] = plantPlot("clover", kStoreNow - kClover + 2000);
    saved.lastActiveAt = kStoreNow - 3 * kHour;
    // Lies ten hours ahead, so the time since the last pest check stays negative through the
    // test's five seconds. The weather below lasts 300 s, longer than the test too.
    saved.lastPestCheck = kStoreNow + 10 * kHour;
    saved.weather = WeatherState{"clear", kStoreNow, kStoreNow + 300000, {}};
    std::filesystem::create_directories(supportDir());
    test::writeText(saveFile(), nlohmann::ordered_json{{"game-state", serializeGameState(saved)}}.dump());

    GameController& controller = boot();
    tickAfter(0);
    EXPECT_TRUE(linesStartingWith("🧺").empty()) << "the grass ripened while the game was closed";

    tickAfter(2000);
    const std::vector<LogLine> told = linesStartingWith("🧺");
    ASSERT_EQ(told.size(), 1U);
    EXPECT_EQ(told[0].text, "🧺 ready: ☘️ Clover @6 @8");
    EXPECT_EQ(told[0].style, "success");
    EXPECT_EQ(controller.news().origin, NewsOrigin::world) << "spoken as the world's news, so mute keeps it quiet";

    tickAfter(1000);
    tickAfter(1000);
    EXPECT_EQ(linesStartingWith("🧺").size(), 1U);

    // Harvested and planted again, the plot ripens anew.
    controller.runCommand("harvest 6");
    cloverRipeningIn(5, 1000);
    tickAfter(1000);
    EXPECT_EQ(linesStartingWith("🧺").back().text, "🧺 ready: ☘️ Clover @6");
}

TEST_F(ReadyNews, Notices_AwayFromTheWindow_OneAMinuteAtMost_CountingAllSinceThePlayerLooked)
{
    GameController& controller = boot();
    controller.runCommand("notify on");
    cloverRipeningIn(0, 2000);
    cloverRipeningIn(2, 2000);
    cloverRipeningIn(4, 12000);

    tickAfter(2000);
    ASSERT_EQ(m_notifier.shown.size(), 1U);
    EXPECT_EQ(m_notifier.shown[0], (DesktopNotice{"proc-monitor", "proc-monitor: 2 jobs finished",
                                                  "queue idle · exit status 0", "Open"}));

    tickAfter(10000);  // the third ripens within the minute: it waits
    // Now at 52 s, 50 s after the notice at 2 s, so the third clover is still held back.
    tickAfter(40000);
    EXPECT_EQ(summaries(), std::vector<std::string>{"proc-monitor: 2 jobs finished"});
    tickAfter(10000);  // a minute after the first
    EXPECT_EQ(summaries(), (std::vector<std::string>{"proc-monitor: 2 jobs finished", "proc-monitor: 3 jobs finished"}));
    tickAfter(60000);  // nothing new: nothing put up
    EXPECT_EQ(m_notifier.shown.size(), 2U);

    // The player looks; what finishes afterwards is counted afresh.
    m_notifier.inSight = true;
    tickAfter(1000);
    cloverRipeningIn(6, 1000);
    m_notifier.inSight = false;
    tickAfter(1000);
    // This beat is at 124 s, 62 s after the notice at 62 s, so the minute's wait does not hold it
    // back. The count is 1 and not 4 because a beat ran with the window in sight.
    EXPECT_EQ(summaries().back(), "proc-monitor: 1 job finished");
}

TEST_F(ReadyNews, Notices_NoneWhileInSight_NoneWhenOff_AndOffUnlessAsked)
{
    GameController& controller = boot();
    EXPECT_FALSE(controller.context().notifyReady);
    cloverRipeningIn(0, 1000);
    tickAfter(1000);
    EXPECT_TRUE(m_notifier.shown.empty()) << "off by default";

    controller.runCommand("notify on");
    m_notifier.inSight = true;
    cloverRipeningIn(2, 1000);
    tickAfter(1000);
    // The extra 61 s rule out a notice that was only put off by the one-a-minute limit.
    tickAfter(61000);
    EXPECT_TRUE(m_notifier.shown.empty()) << "the window is in sight";

    // Switched off before the window goes out of sight, so no beat in between could announce the
    // clover in slot 2.
    controller.runCommand("notify off");
    m_notifier.inSight = false;
    cloverRipeningIn(4, 1000);
    tickAfter(1000);
    tickAfter(61000);
    EXPECT_TRUE(m_notifier.shown.empty()) << "switched off";
}

TEST_F(ReadyNews, Notices_NoServiceAnswers_SaidOnceInTheLog_AndTheGamePlaysOn)
{
    GameController& controller = boot();
    controller.runCommand("notify on");
    for (const std::int64_t plot : {0, 2}) {
        cloverRipeningIn(plot, 1000);
        tickAfter(1000);
        ASSERT_FALSE(m_notifier.answers.empty());
        // False stands for a desktop that did not take the notice. The second round's notice comes
        // 61 s after the first, past the minute's wait, so it is tried as well.
        m_notifier.answers.back()(false);
        tickAfter(60000);
    }
    EXPECT_EQ(m_notifier.shown.size(), 2U);
    const std::vector<LogLine> said = linesStartingWith("no desktop notification service");
    ASSERT_EQ(said.size(), 1U);
    EXPECT_EQ(said[0].text, "no desktop notification service answered — notices stay off");
    controller.runCommand("harvest");
    EXPECT_EQ(controller.state().slots[0].type, SlotType::empty);
    EXPECT_EQ(controller.state().slots[2].type, SlotType::empty);
}

TEST_F(ReadyNews, NotifyCommand_ReportsAndKeepsTheSwitchInTheStoreMeta_ForTheNextBoot)
{
    GameController& controller = boot();
    controller.runCommand("notify");
    // rfind with position 0 can match only at the start, so this checks the prefix and leaves the
    // rest of the line open.
    EXPECT_EQ(logLines().back().text.rfind("notify off · options: on off", 0), 0U) << logLines().back().text;
    controller.runCommand("notify maybe");
    EXPECT_EQ(logLines().back().text, "usage: notify on|off");
    controller.runCommand("powiadom ON");
    EXPECT_TRUE(controller.context().notifyReady);
    // Destroying the controller lets its writer finish, so the file read next holds the switch.
    m_controller.reset();
    const auto root = nlohmann::ordered_json::parse(test::readText(saveFile()), nullptr, false);
    EXPECT_EQ(root["meta"]["notifyReady"], true);

    EXPECT_TRUE(boot().context().notifyReady);
}

TEST_F(ReadyNews, SoonestReadyTip_FollowsTheFarmAfterEveryCommand)
{
    GameController& controller = boot();
    const std::optional<std::string> before = controller.soonestReadyTip();
    // Planted by the fixture and not by a command, so the tip worked out before is still the one
    // given.
    cloverRipeningIn(0, 24000);
    cloverRipeningIn(2, 24000);
    EXPECT_EQ(controller.soonestReadyTip(), before) << "worked out once, until the farm changes";
    controller.runCommand("next");
    EXPECT_EQ(controller.soonestReadyTip(), "next: ☘️ Clover @1 @3 in 24s");
    // No command runs here: the plots stay as worked out and only the time left goes down, 24 s
    // less 4 s.
    tickAfter(4000);
    EXPECT_EQ(controller.soonestReadyTip(), "next: ☘️ Clover @1 @3 in 20s");
}

} // namespace
} // namespace qm
