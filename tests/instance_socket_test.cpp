// The channel between a second start and the game already running: real
// sockets in a temporary folder, a known word taken and answered, anything
// else dropped, a socket left by a killed game replaced, and nobody but the
// same user let in.
#include "runner/instance_socket.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>

namespace qm {
namespace {

class InstanceSocketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path() /
                ("qm-instance-" + std::to_string(::getpid()) + "-" + std::to_string(++s_count));
        std::filesystem::create_directories(m_dir);
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all);
        m_path = (m_dir / "game.sock").string();
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // Bytes sent by a caller that does not speak the game's words.
    static void sendRaw(const std::string& path, const std::string& bytes)
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        if (!bytes.empty()) (void)::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        ::shutdown(fd, SHUT_WR);
        ::close(fd);
    }

    std::filesystem::path m_dir;
    std::string m_path;
    static inline int s_count = 0;
};

TEST(InstanceRequestWords, OnlyTheTwoWordsOnALineOfTheirOwnAreRequests)
{
    EXPECT_EQ(parseInstanceRequest("show\n"), InstanceRequest::show);
    EXPECT_EQ(parseInstanceRequest("toggle\n"), InstanceRequest::toggle);
    for (const char* other : {"", "show", "hide\n", "SHOW\n", "show\nshow\n", "toggle \n", "quit\n"}) {
        EXPECT_EQ(parseInstanceRequest(other), std::nullopt) << other;
    }
}

TEST_F(InstanceSocketTest, SocketPath_InAPrivateRuntimeFolder_NamedAfterTheSaveFolder)
{
    const auto path = instanceSocketPath(m_dir.c_str(), "/home/a/Library/Application Support/Quillmoss");
    ASSERT_TRUE(path);
    EXPECT_EQ(std::filesystem::path{*path}.parent_path(), m_dir);
    EXPECT_EQ(instanceSocketPath(m_dir.c_str(), "/home/a/Library/Application Support/Quillmoss"), path);
    EXPECT_NE(instanceSocketPath(m_dir.c_str(), "/home/b/Library/Application Support/Quillmoss"), path);

    // A runtime folder others may enter is not used; the private fallback is.
    std::filesystem::permissions(m_dir, std::filesystem::perms::all);
    const auto fallback = instanceSocketPath(m_dir.c_str(), "/home/a");
    ASSERT_TRUE(fallback);
    EXPECT_NE(std::filesystem::path{*fallback}.parent_path(), m_dir);
    struct stat info {};
    ASSERT_EQ(::stat(std::filesystem::path{*fallback}.parent_path().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700U);
    EXPECT_EQ(instanceSocketPath(nullptr, "/home/a"), fallback);
    EXPECT_EQ(instanceSocketPath("relative/dir", "/home/a"), fallback);
}

TEST_F(InstanceSocketTest, ARequestIsTakenAndAnswered_TheSocketOnlyItsUsersToReach)
{
    std::optional<InstanceListener> listener = InstanceListener::listen(m_path);
    ASSERT_TRUE(listener);
    struct stat info {};
    ASSERT_EQ(::stat(m_path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600U);

    for (const InstanceRequest sent : {InstanceRequest::show, InstanceRequest::toggle}) {
        std::future<bool> asked = std::async(std::launch::async, [this, sent] { return askRunningInstance(m_path, sent); });
        pollfd ready{listener->fd(), POLLIN, 0};
        ASSERT_EQ(::poll(&ready, 1, 5000), 1);
        EXPECT_EQ(listener->takeRequest(), sent);
        listener->answer();
        EXPECT_TRUE(asked.get());
    }
}

TEST_F(InstanceSocketTest, AnythingElse_IsDroppedUnanswered_WithoutHanging)
{
    std::optional<InstanceListener> listener = InstanceListener::listen(m_path);
    ASSERT_TRUE(listener);
    for (const std::string& bytes : {std::string{"hide\n"}, std::string{}, std::string(1 << 20, 's'),
                                     std::string{"show"} /* no end of line */}) {
        std::thread caller{[this, bytes] { sendRaw(m_path, bytes); }};
        pollfd ready{listener->fd(), POLLIN, 0};
        ASSERT_EQ(::poll(&ready, 1, 5000), 1);
        EXPECT_EQ(listener->takeRequest(), std::nullopt) << bytes.size();
        caller.join();
    }
    // Nobody waiting: nothing to take, and no wait.
    EXPECT_EQ(listener->takeRequest(), std::nullopt);
}

TEST_F(InstanceSocketTest, NoGameListening_TheAskIsRefusedAtOnce)
{
    EXPECT_FALSE(askRunningInstance(m_path, InstanceRequest::show));
    std::ofstream{m_path} << "not a socket";
    EXPECT_FALSE(askRunningInstance(m_path, InstanceRequest::show));
    // And a plain file in the way is not removed to listen.
    EXPECT_FALSE(InstanceListener::listen(m_path));
    EXPECT_TRUE(std::filesystem::is_regular_file(m_path));
}

TEST_F(InstanceSocketTest, ASocketLeftByAKilledGame_IsReplaced_ALiveOneIsNot)
{
    // A game killed before it could clean up leaves its socket behind.
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, m_path.c_str(), sizeof(address.sun_path) - 1);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
    }
    ASSERT_TRUE(std::filesystem::is_socket(m_path));
    std::optional<InstanceListener> first = InstanceListener::listen(m_path);
    ASSERT_TRUE(first);
    EXPECT_FALSE(InstanceListener::listen(m_path));

    // Gone, it takes its socket with it.
    first.reset();
    EXPECT_FALSE(std::filesystem::exists(m_path));
}

TEST_F(InstanceSocketTest, AnotherUser_CannotGetARequestThrough)
{
    if (::getuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    std::optional<InstanceListener> listener = InstanceListener::listen(m_path);
    ASSERT_TRUE(listener);
    // The folder lets the other user reach the socket's name; the socket's own mode keeps them out.
    std::filesystem::permissions(m_dir, std::filesystem::perms::all);

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setuid(65534) != 0) ::_exit(2);
        ::_exit(askRunningInstance(m_path, InstanceRequest::show, 500) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the other user's request went through";
    EXPECT_EQ(listener->takeRequest(), std::nullopt);
}

} // namespace
} // namespace qm
