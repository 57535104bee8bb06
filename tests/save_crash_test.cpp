/*
 * Kills a separate writer process with SIGKILL at random moments and checks that the save it
 * leaves reads back whole. Each round forks a writer, waits for the byte that tells of its first
 * save, pauses up to 6 ms, kills it and loads the file with a store of its own. The rounds share
 * one HOME, so each writer carries on from the save the last one left, and lastCredits shows that
 * progress is not lost between them.
 */
#include "state/file_persist_store.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <poll.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "support/fixed_clock.h"
#include "support/store_fixture.h"
#include "test_paths.h"

namespace qm {
namespace {

using nlohmann::ordered_json;
using test::kStoreNow;
using test::readText;

namespace fs = std::filesystem;

class SaveCrashTest : public test::TempHomeTest {
protected:
    // Starts the writer under this test's HOME; answers its pid and the read end
    // of its stdout.
    static std::pair<pid_t, int> startWriter()
    {
        int out[2];
        if (::pipe(out) != 0) return {-1, -1};
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            ::close(out[0]);
            ::close(out[1]);
            ::execl(QM_SAVE_CRASH_WRITER, QM_SAVE_CRASH_WRITER, static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(out[1]);
        return {child, out[0]};
    }

    // Whether the writer announced its first save within the time limit.
    static bool waitUntilSaving(int fd)
    {
        pollfd watch{fd, POLLIN, 0};
        char byte = 0;
        // A writer that dies early closes the pipe; poll then wakes at once and read gets 0 bytes,
        // so this is false without the ten seconds' wait.
        return ::poll(&watch, 1, 10000) == 1 && ::read(fd, &byte, 1) == 1;
    }

    static std::string describe(int status)
    {
        if (WIFEXITED(status)) return "writer exited with " + std::to_string(WEXITSTATUS(status));
        if (WIFSIGNALED(status)) return "writer killed by signal " + std::to_string(WTERMSIG(status));
        return "writer status " + std::to_string(status);
    }
};

TEST_F(SaveCrashTest, WriterKilledAtRandomMoments_SaveAlwaysWholeAndNeverGoesBack)
{
    std::mt19937_64 chance{0x5eed5a7e};
    std::uniform_int_distribution<int> pauseUs{0, 6000};
    std::int64_t lastCredits = 0;

    // A fixed number of kills rather than a time budget, so every machine runs the same test.
    for (int kills = 1; kills <= 80; ++kills) {
        const auto [child, out] = startWriter();
        ASSERT_GT(child, 0);
        const bool saving = waitUntilSaving(out);
        if (saving) std::this_thread::sleep_for(std::chrono::microseconds{pauseUs(chance)});
        ::kill(child, SIGKILL);
        // Killed, reaped and closed before the checks, so a failing round leaves neither process
        // nor descriptor behind.
        int status = 0;
        ::waitpid(child, &status, 0);
        ::close(out);
        // A writer that finds the last save in need of recovery exits with 20 before it announces,
        // and that code shows here.
        ASSERT_TRUE(saving) << describe(status);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << describe(status);

        SCOPED_TRACE("after kill " + std::to_string(kills));
        const ordered_json root = ordered_json::parse(readText(saveFile()), nullptr, false);
        ASSERT_TRUE(root.is_object());
        // The writer saves meta in its first round, ahead of its byte, so it is on disk whenever
        // the kill lands.
        ASSERT_TRUE(root.contains("meta"));
        EXPECT_EQ(root["meta"]["locale"], "pl");

        testing::FixedClock clock{kStoreNow};
        test::SeededRandom random;
        FilePersistStore reader{saveFile(), clock};
        const std::optional<GameState> state = reader.loadGameState(kStoreNow, random);
        ASSERT_TRUE(state.has_value());
        EXPECT_EQ(reader.lastRecovery(), SaveRecovery{});
        EXPECT_GE(state->credits, lastCredits);
        // The writer sets both numbers alike before each save; a mix of two saves would part them.
        EXPECT_EQ(state->inventory.stock.get("carrot"), state->credits);
        lastCredits = state->credits;
    }

    for (const fs::directory_entry& entry : fs::directory_iterator{supportDir()}) {
        EXPECT_EQ(entry.path().filename().string().find(".unreadable-"), std::string::npos) << entry.path();
    }
}

} // namespace
} // namespace qm
