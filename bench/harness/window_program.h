#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace qm::bench {

// How a window program is started: on which X display, with which HOME,
// through which Qt Quick backend, and where it reports its first frame.
struct WindowLaunch {
    std::filesystem::path binary;
    std::filesystem::path home;
    std::string display;
    // OpenGL through the rhi (Mesa's llvmpipe here) instead of the software renderer.
    bool opengl{false};
    std::filesystem::path firstFrameFile;
    std::filesystem::path log;
    // Set in the child last (a sped-up clock, say).
    std::vector<std::pair<std::string, std::string>> environment{};
};

// A window program running in a child: started at construction, asked to
// quit (SIGTERM) and reaped at the end. Only this child is ever signalled.
class WindowProgram {
public:
    explicit WindowProgram(const WindowLaunch& launch) : m_firstFrameFile{launch.firstFrameFile}
    {
        std::filesystem::remove(m_firstFrameFile);
        m_started = std::chrono::steady_clock::now();
        m_pid = fork();
        if (m_pid != 0) return;
        const int quiet = open("/dev/null", O_RDONLY);
        const int log = open(launch.log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        dup2(quiet, STDIN_FILENO);
        dup2(log, STDOUT_FILENO);
        dup2(log, STDERR_FILENO);
        setenv("HOME", launch.home.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        setenv("DISPLAY", launch.display.c_str(), 1);
        setenv("LANG", "C.UTF-8", 1);
        setenv("QUILLMOSS_FIRST_FRAME_FILE", launch.firstFrameFile.c_str(), 1);
        for (const char* name : {"LC_ALL", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QUICK_BACKEND", "QSG_RHI_BACKEND",
                                 "QSG_INFO", "QSG_RENDER_LOOP", "QT_SCALE_FACTOR"}) {
            unsetenv(name);
        }
        if (launch.opengl) setenv("QSG_RHI_BACKEND", "opengl", 1);
        for (const auto& [name, value] : launch.environment) setenv(name.c_str(), value.c_str(), 1);
        execl(launch.binary.c_str(), launch.binary.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }

    ~WindowProgram() { static_cast<void>(stop()); }

    WindowProgram(const WindowProgram&) = delete;
    WindowProgram& operator=(const WindowProgram&) = delete;

    [[nodiscard]] pid_t pid() const { return m_pid; }

    // Milliseconds from the fork to the first frame the program swapped to
    // the screen, or nothing when it ended or showed none within the limit.
    [[nodiscard]] std::optional<double> waitForFirstFrame(std::chrono::seconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            std::ifstream in{m_firstFrameFile};
            long long nanoseconds = 0;
            if (in >> nanoseconds) {
                const auto swapped = std::chrono::steady_clock::time_point{std::chrono::nanoseconds{nanoseconds}};
                return std::chrono::duration<double, std::milli>(swapped - m_started).count();
            }
            if (!running()) return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds{10});
        }
        return std::nullopt;
    }

    [[nodiscard]] bool running()
    {
        if (m_pid <= 0 || m_status) return false;
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) m_status = status;
        return !m_status;
    }

    // Asks the program to quit and waits for it (at most 20 s, then it is
    // killed); its wait status.
    [[nodiscard]] std::optional<int> stop()
    {
        if (!running()) return m_status;
        kill(m_pid, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{20};
        while (running() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds{20});
        }
        if (running()) {
            kill(m_pid, SIGKILL);
            int status = 0;
            waitpid(m_pid, &status, 0);
            m_status = status;
        }
        return m_status;
    }

private:
    std::filesystem::path m_firstFrameFile;
    std::chrono::steady_clock::time_point m_started{};
    pid_t m_pid{-1};
    std::optional<int> m_status{};
};

} // namespace qm::bench
