// A crowd at the running game's socket: idle callers that connect and say
// nothing, and one dribbler that sends a byte at a time and comes back
// whenever it is let go. Prints "ready N" once N idle callers are in, then
// holds them until it is ended or its time is up.
// Usage: quillmoss_socket_crowd SOCKET IDLE_CALLERS DRIBBLE_MS SECONDS
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int connectTo(const std::string& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0) return fd;
    ::close(fd);
    return -1;
}

// The game has let the caller go.
bool letGo(int fd)
{
    char byte = 0;
    const ssize_t got = ::recv(fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
    return got == 0 || (got < 0 && errno != EAGAIN);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s SOCKET IDLE_CALLERS DRIBBLE_MS SECONDS\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    const auto idleWanted = static_cast<std::size_t>(std::atoi(argv[2]));
    const std::chrono::milliseconds dribble{std::atoi(argv[3])};
    const auto end = Clock::now() + std::chrono::seconds{std::atoi(argv[4])};

    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = std::min<rlim_t>(files.rlim_max, 2 * idleWanted + 64);
    ::setrlimit(RLIMIT_NOFILE, &files);

    // A game that takes nobody in fills its queue: the crowd gets in as far as it can in ten seconds.
    std::vector<int> idle;
    for (const auto giveUp = Clock::now() + std::chrono::seconds{10}; idle.size() < idleWanted && Clock::now() < giveUp;) {
        const int fd = connectTo(path);
        if (fd >= 0) {
            idle.push_back(fd);
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds{10});
        }
    }
    std::printf("ready %zu\n", idle.size());
    std::fflush(stdout);

    int dribbler = -1;
    while (Clock::now() < end) {
        if (dribbler < 0 || letGo(dribbler)) {
            if (dribbler >= 0) ::close(dribbler);
            dribbler = connectTo(path);
        }
        if (dribbler >= 0) (void)::send(dribbler, "s", 1, MSG_NOSIGNAL | MSG_DONTWAIT);
        std::this_thread::sleep_for(dribble);
    }
    return 0;
}
