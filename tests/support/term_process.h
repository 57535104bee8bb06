#pragma once

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <grp.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "test_paths.h"

namespace qm::test {

// The real terminal program running in a child with its own HOME and no colour.
class TermProcess {
public:
    // `env` is set in the child after HOME, so it may also change HOME.
    // `user`, when given, is who the game runs as (this process must be root).
    TermProcess(const std::filesystem::path& home, std::vector<std::string> args, const std::string& lang = "C",
                const std::vector<std::pair<std::string, std::string>>& env = {},
                std::optional<uid_t> user = std::nullopt)
    {
        int in[2];
        int out[2];
        int err[2];
        if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(in[0], STDIN_FILENO);
            dup2(out[1], STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
            setenv("HOME", home.c_str(), 1);
            unsetenv("XDG_DATA_HOME");
            setenv("NO_COLOR", "1", 1);
            setenv("LANG", lang.c_str(), 1);
            unsetenv("LC_ALL");
            unsetenv("LC_MESSAGES");
            for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
            if (user && (setgroups(0, nullptr) != 0 || setgid(*user) != 0 || setuid(*user) != 0)) _exit(126);
            std::vector<char*> argv{const_cast<char*>(QM_TERM_BINARY)};
            for (std::string& arg : args) argv.push_back(arg.data());
            argv.push_back(nullptr);
            execv(QM_TERM_BINARY, argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        close(err[1]);
        m_in = in[1];
        m_out = out[0];
        m_err = err[0];
    }

    ~TermProcess()
    {
        closeInput();
        if (m_pid > 0 && !m_status) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_out >= 0) close(m_out);
        if (m_err >= 0) close(m_err);
    }

    TermProcess(const TermProcess&) = delete;
    TermProcess& operator=(const TermProcess&) = delete;

    void write(const std::string& text) const
    {
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(m_in, text.data() + done, text.size() - done);
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }

    void closeInput()
    {
        if (m_in >= 0) close(m_in);
        m_in = -1;
    }

    // Reads output until `needle` shows up on stdout (or the time is up).
    bool waitForOutput(const std::string& needle, std::chrono::seconds limit = std::chrono::seconds{20})
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (m_stdout.find(needle) == std::string::npos) {
            if (std::chrono::steady_clock::now() > deadline || !pump(200)) return false;
        }
        return true;
    }

    // Reads everything until the program ends; its exit code, or -1 when it did not exit normally.
    int finish()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{60};
        while (std::chrono::steady_clock::now() < deadline && pump(200)) {
        }
        int status = 0;
        waitpid(m_pid, &status, 0);
        m_status = status;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void signal(int number) const { kill(m_pid, number); }

    [[nodiscard]] pid_t pid() const { return m_pid; }

    // Reads what the program printed so far and forgets it, so a long run
    // neither blocks on a full pipe nor keeps its whole output.
    void discardOutput()
    {
        while (pump(0)) {
            const bool more = !m_stdout.empty() || !m_stderr.empty();
            m_stdout.clear();
            m_stderr.clear();
            if (!more) return;
        }
    }

    [[nodiscard]] const std::string& out() const { return m_stdout; }
    [[nodiscard]] const std::string& err() const { return m_stderr; }

private:
    // False once both outputs are closed.
    bool pump(int timeoutMs)
    {
        pollfd fds[2]{{m_out, POLLIN, 0}, {m_err, POLLIN, 0}};
        if (m_out < 0 && m_err < 0) return false;
        if (poll(fds, 2, timeoutMs) < 0) return errno == EINTR;
        drainInto(fds[0], m_out, m_stdout);
        drainInto(fds[1], m_err, m_stderr);
        return m_out >= 0 || m_err >= 0;
    }

    static void drainInto(const pollfd& polled, int& fd, std::string& sink)
    {
        if (fd < 0 || (polled.revents & (POLLIN | POLLHUP | POLLERR)) == 0) return;
        char buffer[4096];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0) {
            sink.append(buffer, static_cast<std::size_t>(n));
        } else {
            close(fd);
            fd = -1;
        }
    }

    pid_t m_pid{-1};
    int m_in{-1};
    int m_out{-1};
    int m_err{-1};
    std::optional<int> m_status{};
    std::string m_stdout{};
    std::string m_stderr{};
};

} // namespace qm::test
