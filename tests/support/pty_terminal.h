#pragma once

#include <pty.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qm::testing {

// A program running on a pseudo-terminal of 100×30, as a player's terminal
// emulator runs it: keys are typed into it and its screen output is read back.
class PtyTerminal {
public:
    PtyTerminal(const std::filesystem::path& binary, const std::filesystem::path& home, bool colour)
    {
        winsize size{};
        size.ws_row = 30;
        size.ws_col = 100;
        m_pid = forkpty(&m_master, nullptr, nullptr, &size);
        if (m_pid == 0) {
            setenv("HOME", home.c_str(), 1);
            unsetenv("XDG_DATA_HOME");
            setenv("TERM", "xterm-256color", 1);
            setenv("LANG", "C.UTF-8", 1);
            unsetenv("LC_ALL");
            unsetenv("LC_MESSAGES");
            if (colour) {
                unsetenv("NO_COLOR");
            } else {
                setenv("NO_COLOR", "1", 1);
            }
            execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
    }

    ~PtyTerminal()
    {
        if (m_pid > 0 && !m_status) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_master >= 0) close(m_master);
    }

    PtyTerminal(const PtyTerminal&) = delete;
    PtyTerminal& operator=(const PtyTerminal&) = delete;

    [[nodiscard]] bool started() const { return m_pid > 0 && m_master >= 0; }

    // Resizes the terminal, as dragging the emulator's window does; the program gets SIGWINCH.
    void resize(unsigned short columns) const
    {
        winsize size{};
        size.ws_row = 30;
        size.ws_col = columns;
        ioctl(m_master, TIOCSWINSZ, &size);
    }

    void type(std::string_view keys) const
    {
        while (!keys.empty()) {
            const ssize_t n = ::write(m_master, keys.data(), keys.size());
            if (n <= 0) return;
            keys.remove_prefix(static_cast<std::size_t>(n));
        }
    }

    // Reads the screen output until `needle` appears after the last match (or the time is up).
    bool waitFor(std::string_view needle, std::chrono::milliseconds limit = std::chrono::seconds{20})
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (true) {
            const std::size_t at = m_output.find(needle, m_seen);
            if (at != std::string::npos) {
                m_seen = at + needle.size();
                return true;
            }
            if (std::chrono::steady_clock::now() > deadline || !pump(100)) return false;
        }
    }

    // Reads until the program ends: its exit code, or -1 when it did not exit by itself in time.
    int finish(std::chrono::seconds limit = std::chrono::seconds{30})
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline && pump(100)) {
        }
        int status = 0;
        while (waitpid(m_pid, &status, WNOHANG) != m_pid) {
            if (std::chrono::steady_clock::now() > deadline) return -1;
            usleep(10'000);
        }
        m_status = status;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    [[nodiscard]] const std::string& output() const { return m_output; }
    // What was printed after the last match.
    [[nodiscard]] std::string_view unread() const { return std::string_view{m_output}.substr(m_seen); }

private:
    // False once the terminal is closed on the program's side.
    bool pump(int timeoutMs)
    {
        if (m_master < 0) return false;
        pollfd fd{m_master, POLLIN, 0};
        const int ready = poll(&fd, 1, timeoutMs);
        if (ready < 0) return errno == EINTR;
        if (ready == 0) return true;
        char buffer[4096];
        const ssize_t n = read(m_master, buffer, sizeof buffer);
        if (n > 0) {
            m_output.append(buffer, static_cast<std::size_t>(n));
            return true;
        }
        return n < 0 && errno == EINTR;
    }

    pid_t m_pid{-1};
    int m_master{-1};
    std::optional<int> m_status{};
    std::string m_output{};
    std::size_t m_seen{0};
};

} // namespace qm::testing
