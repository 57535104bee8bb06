#include "platform/program_output.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace qm {
namespace {

const std::filesystem::path kShell{"/bin/sh"};

// No child of ours is left running or unreaped.
[[nodiscard]] bool noChildLeft()
{
    errno = 0;
    return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

struct OutputCase {
    const char* script;
    std::size_t maxBytes;
    std::optional<std::string> expected;
};

TEST(ProgramOutput, AnswersTheOutputOfAProgramThatEndsWell)
{
    const OutputCase cases[] = {
        {"printf 'one\\ntwo'", 100, "one\ntwo"},
        {"true", 100, ""},
        {"printf 'spoken'; exit 3", 100, std::nullopt},        // a failure, whatever it said
        {"kill -KILL $$", 100, std::nullopt},                  // killed by a signal
        {"head -c 5000 /dev/zero", 4096, std::nullopt},        // more than the caller takes
        {"head -c 4096 /dev/zero", 4096, std::string(4096, '\0')},
        {"read line; printf \"[$line]\"", 100, "[]"},          // its input is empty, never ours
        {"printf quiet >&2; printf out", 100, "out"},          // what it complains is not the answer
    };
    for (const auto& c : cases) {
        EXPECT_EQ(programOutput(kShell, {"-c", c.script}, c.maxBytes, 10'000), c.expected) << c.script;
        EXPECT_TRUE(noChildLeft()) << c.script;
    }
}

TEST(ProgramOutput, ArgumentsReachTheProgramAsTheyAre)
{
    const std::vector<std::string> arguments{"-c", "printf '%s|' \"$@\"", "sh", "a b", "$(touch /tmp/never)", "*"};
    EXPECT_EQ(programOutput(kShell, arguments, 100, 10'000), "a b|$(touch /tmp/never)|*|");
}

TEST(ProgramOutput, AProgramThatCannotStartGivesNothing)
{
    EXPECT_EQ(programOutput("/nonexistent/quillmoss-fetch-version", {}, 100, 1000), std::nullopt);
    EXPECT_EQ(programOutput("/", {}, 100, 1000), std::nullopt);
    EXPECT_TRUE(noChildLeft());
}

TEST(ProgramOutput, OverTheLimit_KilledAndReaped)
{
    // Keeps its output open and never ends; a grandchild holding it too must not keep us waiting.
    EXPECT_EQ(programOutput(kShell, {"-c", "printf partial; sleep 60"}, 100, 200), std::nullopt);
    EXPECT_TRUE(noChildLeft());
}

TEST(ProgramOutput, StopRequested_KilledAndReaped)
{
    // The program tells through a named pipe that it runs; only then is the stop asked for.
    std::string dir = (std::filesystem::temp_directory_path() / "quillmoss-output-XXXXXX").string();
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    const std::string started = dir + "/started";
    ASSERT_EQ(::mkfifo(started.c_str(), 0600), 0);
    // Opened before the program starts, so its write finds a reader; no writer yet is no hang-up.
    const int startedFd = ::open(started.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(startedFd, 0);
    std::stop_source stop;
    bool heardTheStart = false;
    std::jthread quitter{[&] {
        pollfd watch{startedFd, POLLIN, 0};
        heardTheStart = ::poll(&watch, 1, 10'000) == 1;
        stop.request_stop();
    }};

    EXPECT_EQ(programOutput(kShell, {"-c", "printf x > \"$0\"; exec sleep 60", started}, 100, 60'000,
                            stop.get_token()),
              std::nullopt);
    quitter.join();
    EXPECT_TRUE(heardTheStart);
    EXPECT_TRUE(noChildLeft());
    ::close(startedFd);
    std::filesystem::remove_all(dir);

    // Already stopped: nothing is started at all.
    EXPECT_EQ(programOutput(kShell, {"-c", "printf late"}, 100, 10'000, stop.get_token()), std::nullopt);
}

TEST(ProgramOutput, RunningProgramIsThisTestProgram)
{
    const std::filesystem::path self = runningProgram();
    ASSERT_FALSE(self.empty());
    EXPECT_TRUE(self.is_absolute());
    EXPECT_TRUE(std::filesystem::equivalent(self, "/proc/self/exe"));
}

} // namespace
} // namespace qm
