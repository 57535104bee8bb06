#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace qm::bench {

// An X server of the benchmark's own: Xvfb on a display number it picks
// itself (-displayfd), so no player's screen and no other run is touched.
// Only the server started here is ever ended.
class XvfbDisplay {
public:
    XvfbDisplay()
    {
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            const int quiet = open("/dev/null", O_RDWR);
            for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(quiet, fd);
            fcntl(ready[1], F_SETFD, 0); // the one descriptor Xvfb is meant to keep
            const std::string fd = std::to_string(ready[1]);
            // -noreset: the server stays as it is when its last client leaves between starts.
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten", "tcp",
                   "-noreset", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        // Xvfb writes the number once it accepts clients.
        std::string number;
        pollfd wait{ready[0], POLLIN, 0};
        while (m_pid > 0 && poll(&wait, 1, 10000) == 1) {
            char c = 0;
            if (read(ready[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(ready[0]);
        if (!number.empty()) m_name = ":" + number;
    }

    ~XvfbDisplay()
    {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }

    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    // ":N", or empty when no server came up.
    [[nodiscard]] const std::string& name() const { return m_name; }

private:
    pid_t m_pid{-1};
    std::string m_name{};
};

} // namespace qm::bench
