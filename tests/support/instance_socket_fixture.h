#pragma once

#include "runner/instance_listener.h"
#include "runner/instance_socket.h"
#include "runner/owned_fd.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

namespace qm::test {

// Real sockets in a private temporary folder of the test's own.
class InstanceSocketTest : public ::testing::Test {
public:
    // Long enough for any answer on a busy machine; only a hang reaches it.
    static constexpr std::chrono::seconds kPatience{10};

    [[nodiscard]] static std::chrono::steady_clock::time_point patientDeadline()
    {
        return std::chrono::steady_clock::now() + kPatience;
    }

    [[nodiscard]] static sockaddr_un addressOf(const std::string& path)
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        return address;
    }

    // A caller connected to `path` by hand; invalid when refused.
    [[nodiscard]] static OwnedFd connectRaw(const std::string& path, int flags = 0)
    {
        OwnedFd fd{::socket(AF_UNIX, SOCK_STREAM | flags, 0)};
        const sockaddr_un address = addressOf(path);
        if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) fd.reset();
        return fd;
    }

    // A socket bound at `path` and nothing more: what a killed game leaves
    // behind, or, once listened on, a game that never takes anyone in.
    [[nodiscard]] static OwnedFd bindRaw(const std::string& path)
    {
        OwnedFd fd{::socket(AF_UNIX, SOCK_STREAM, 0)};
        const sockaddr_un address = addressOf(path);
        EXPECT_EQ(::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0) << path;
        return fd;
    }

    // True once the game has hung up on the caller `fd` without a word.
    [[nodiscard]] static bool hungUp(int fd)
    {
        char byte = 0;
        const ssize_t got = ::recv(fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
        return got == 0 || (got < 0 && errno != EAGAIN);
    }

    // Passes of the listener, each when it is ready, until `done` (or, on a
    // hang, until the test's patience runs out).
    static void serveUntil(InstanceListener& listener, const std::function<bool()>& done)
    {
        const auto giveUp = patientDeadline();
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            pollfd ready{listener.fd(), POLLIN, 0};
            ::poll(&ready, 1, 20);
            listener.serve();
        }
    }

protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("qm-instance-" + std::to_string(::getpid()) + "-" + std::to_string(++s_count));
        std::filesystem::create_directories(m_dir);
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all);
        m_place = SocketPlace{(m_dir / "game.sock").string(), std::nullopt};
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path m_dir;
    SocketPlace m_place;
    static inline int s_count = 0;
};

} // namespace qm::test
