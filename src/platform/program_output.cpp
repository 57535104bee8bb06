/*
 * Starts a program with its standard output on a pipe, collects what it writes and hands it over
 * only after an exit status of 0. One deadline, fixed before the start, bounds both the reading
 * and the wait for the exit. The child leads a process group of its own, so a timeout, too much
 * output or a stop request kills what it started as well. Local objects own the pipe ends and the
 * child, so an early return cleans up through their destructors, and the order in which they are
 * declared matters.
 */
#include "platform/program_output.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <climits>
#include <mutex>
#include <thread>

extern char** environ;

namespace qm {

namespace {

using Steady = std::chrono::steady_clock;

// Owns one file descriptor and closes it once: close() leaves -1 behind, so the destructor does
// nothing after an early close.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd{fd} {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { close(); }
    [[nodiscard]] int get() const { return m_fd; }
    void close()
    {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

// A started child, killed at most while it is still ours: once reaped, its pid
// may belong to someone else.
class Child {
public:
    explicit Child(pid_t pid) : m_pid{pid} {}
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child()
    {
        kill();
        static_cast<void>(reap());
    }

    // Can run on another thread through the stop callback, so the lock keeps a reap from slipping
    // in between the check and the signal.
    void kill()
    {
        const std::scoped_lock lock{m_mutex};
        if (!m_status) ::kill(-m_pid, SIGKILL); // its own group: anything it started goes too
    }

    // The exit status once the child has ended; waits for it when `block`.
    std::optional<int> reap(bool block = true)
    {
        const std::scoped_lock lock{m_mutex};
        // A call cut short by a signal (EINTR) is tried again; 0 means the child still runs, which
        // ends a call that must not block.
        while (!m_status) {
            int status = 0;
            const pid_t ended = ::waitpid(m_pid, &status, block ? 0 : WNOHANG);
            if (ended == m_pid) m_status = status;
            else if (ended == 0 || errno != EINTR) break;
        }
        return m_status;
    }

private:
    pid_t m_pid;
    std::mutex m_mutex;
    std::optional<int> m_status;
};

struct SpawnSetup {
    posix_spawn_file_actions_t actions{};
    posix_spawnattr_t attributes{};

    explicit SpawnSetup(int output)
    {
        posix_spawn_file_actions_init(&actions);
        // With /dev/null as its input the child reads end of file at once instead of taking the
        // caller's input.
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // The front ends block or catch signals of their own; the child starts clean.
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&attributes, &none);
        sigset_t pipe;
        sigemptyset(&pipe);
        // An ignored SIGPIPE would stay ignored across exec, so it is set back to its default.
        sigaddset(&pipe, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &pipe);
        // Group 0 means a new group whose id is the child's pid, which the kill of -m_pid relies
        // on.
        posix_spawnattr_setpgroup(&attributes, 0);
        posix_spawnattr_setflags(&attributes,
                                 POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
    ~SpawnSetup()
    {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
};

[[nodiscard]] int msLeft(Steady::time_point deadline)
{
    // Rounded up, so 0.2 ms left counts as 1 and 0 comes out only once the deadline is reached.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Steady::now()).count();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, INT_MAX));
}

// Everything the child writes until it closes its output, within the limits.
[[nodiscard]] std::optional<std::string> readAll(int fd, std::size_t maxBytes, Steady::time_point deadline)
{
    std::string out;
    std::array<char, 4096> chunk{};
    while (true) {
        const int left = msLeft(deadline);
        if (left == 0) return std::nullopt;
        pollfd ready{fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, left);
        if (polled < 0 && errno != EINTR) return std::nullopt;
        if (polled <= 0) continue;
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN) continue;
            return std::nullopt;
        }
        if (got == 0) return out;
        // Exactly maxBytes is still accepted: with a limit of 10 and 8 bytes held, 2 more pass and
        // 3 refuse the whole output.
        if (out.size() + static_cast<std::size_t>(got) > maxBytes) return std::nullopt;
        out.append(chunk.data(), static_cast<std::size_t>(got));
    }
}

} // namespace

std::optional<std::string> programOutput(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                         std::size_t maxBytes, std::int64_t timeoutMs, std::stop_token stop)
{
    const Steady::time_point deadline = Steady::now() + std::chrono::milliseconds{std::max<std::int64_t>(timeoutMs, 0)};
    if (stop.stop_requested()) return std::nullopt;

    std::array<int, 2> ends{-1, -1};
    // Close-on-exec keeps both ends from leaking into started programs; the copy that dup2 makes
    // as the child's standard output stays open.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) return std::nullopt;
    Descriptor reading{ends[0]};
    Descriptor writing{ends[1]};

    // posix_spawn wants writable char pointers ended by a null one, so they point into local
    // copies that must outlive the call.
    std::vector<char*> argv;
    std::string programText = program.string();
    std::vector<std::string> argumentTexts = arguments;
    argv.push_back(programText.data());
    for (std::string& argument : argumentTexts) argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    {
        const SpawnSetup setup{writing.get()};
        if (::posix_spawn(&pid, programText.c_str(), &setup.actions, &setup.attributes, argv.data(), environ) != 0) {
            return std::nullopt;
        }
    }
    writing.close(); // the child's end: the pipe ends when the child closes it
    Child child{pid};
    // Declared after child, so it is destroyed first and waits for a callback in progress: kill()
    // never runs on a destroyed Child.
    const std::stop_callback killOnStop{stop, [&child] { child.kill(); }};

    std::optional<std::string> out = readAll(reading.get(), maxBytes, deadline);
    if (!out) return std::nullopt; // the child is killed and reaped on the way out
    // It closes its output as it ends; wait for that within what is left of the limit.
    std::optional<int> status = child.reap(false);
    while (!status && msLeft(deadline) > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds{2});
        status = child.reap(false);
    }
    // A stop that comes after a good exit still discards the output.
    if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0 || stop.stop_requested()) return std::nullopt;
    return out;
}

std::filesystem::path runningProgram()
{
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path{} : self;
}

} // namespace qm
