#include "runner/instance_listener.h"

#include "runner/unix_socket.h"

#include <poll.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>

namespace qm {

namespace {

// Long enough for "toggle\n", short enough that nothing big is ever read.
constexpr std::size_t kMaxRequestBytes = 16;
constexpr std::string_view kAnswer = "ok\n";
// Readiness looked at in one pass; the rest is there for the next.
constexpr int kEventsPerPass = 64;

// A caller that gave up waiting (a start that said the game does not answer)
// has closed its end: its request, read late, is not carried out.
bool hungUp(int fd)
{
    pollfd caller{fd, 0, 0};
    return ::poll(&caller, 1, 0) == 1 && (caller.revents & POLLHUP) != 0;
}

Listening cannotListen(SocketBlock::Kind kind, const std::string& path, int error = 0)
{
    return Listening{std::nullopt, SocketBlock{kind, path, error}};
}

} // namespace

Listening InstanceListener::claim(const SocketPlace& place, ListenerLimits limits)
{
    if (place.block) return Listening{std::nullopt, place.block};
    const std::string& path = place.path;
    const std::optional<sockaddr_un> address = unixAddress(path);
    if (!address) return cannotListen(SocketBlock::Kind::failed, path, ENAMETOOLONG);
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0) {
        // A file, a folder, a link or another user's socket there is not ours to remove.
        if (!S_ISSOCK(existing.st_mode) || existing.st_uid != ::getuid()) {
            return cannotListen(SocketBlock::Kind::pathTaken, path);
        }
        // Nor is a socket someone listens on, even one whose queue is full. One
        // nobody listens on was left by a game that is gone: only the game
        // holding the save claims the place.
        const Knock knock = knockAt(path);
        if (knock.socket.valid() || knock.error == EAGAIN) return cannotListen(SocketBlock::Kind::pathTaken, path);
        if (::unlink(path.c_str()) != 0) return cannotListen(SocketBlock::Kind::failed, path, errno);
    }
    OwnedFd socket{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
    if (!socket.valid()) return cannotListen(SocketBlock::Kind::failed, path, errno);
    // Nobody but us may connect, from the moment the socket exists.
    const mode_t before = ::umask(S_IRWXG | S_IRWXO | S_IXUSR);
    const int bound = ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address));
    const int bindError = errno;
    ::umask(before);
    if (bound != 0) {
        return cannotListen(bindError == EADDRINUSE ? SocketBlock::Kind::pathTaken : SocketBlock::Kind::failed, path,
                            bindError);
    }
    struct stat made {};
    if (::lstat(path.c_str(), &made) != 0) return cannotListen(SocketBlock::Kind::failed, path, errno);
    // The socket is ours from here: a listener that fails to start takes it away again.
    InstanceListener listener{std::move(socket), path, made.st_ino, limits};
    if (::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0) return cannotListen(SocketBlock::Kind::failed, path, errno);
    return Listening{std::move(listener), std::nullopt};
}

Listening InstanceListener::open(Listening claimed)
{
    if (!claimed.listener) return claimed;
    InstanceListener& listener = *claimed.listener;
    listener.m_events = OwnedFd{::epoll_create1(EPOLL_CLOEXEC)};
    listener.m_timer = OwnedFd{::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)};
    if (::listen(listener.m_socket.get(), SOMAXCONN) != 0 || !listener.m_events.valid() ||
        !listener.m_timer.valid() || !listener.watch(listener.m_socket.get()) ||
        !listener.watch(listener.m_timer.get())) {
        return cannotListen(SocketBlock::Kind::failed, listener.m_path, errno);
    }
    return claimed;
}

Listening InstanceListener::listen(const SocketPlace& place, ListenerLimits limits)
{
    return open(claim(place, limits));
}

InstanceListener::InstanceListener(OwnedFd socket, std::string path, ino_t inode, ListenerLimits limits)
    : m_socket{std::move(socket)}
    , m_path{std::move(path)}
    , m_inode{inode}
    , m_limits{limits}
{
}

InstanceListener::~InstanceListener()
{
    if (!m_socket.valid()) return;
    m_socket.reset();
    // Another game may have taken the name since; its socket stays.
    struct stat now {};
    if (::lstat(m_path.c_str(), &now) == 0 && now.st_ino == m_inode) ::unlink(m_path.c_str());
}

bool InstanceListener::watch(int fd)
{
    epoll_event interest{};
    interest.events = EPOLLIN;
    interest.data.fd = fd;
    return ::epoll_ctl(m_events.get(), EPOLL_CTL_ADD, fd, &interest) == 0;
}

void InstanceListener::forget(int fd)
{
    ::epoll_ctl(m_events.get(), EPOLL_CTL_DEL, fd, nullptr);
}

void InstanceListener::serve()
{
    std::array<epoll_event, kEventsPerPass> events{};
    const int count = ::epoll_wait(m_events.get(), events.data(), kEventsPerPass, 0);
    for (int i = 0; i < count; ++i) {
        const int fd = events[static_cast<std::size_t>(i)].data.fd;
        if (fd == m_socket.get()) {
            takeKnocks();
        } else if (fd == m_timer.get()) {
            std::uint64_t expirations = 0;
            [[maybe_unused]] const ssize_t got = ::read(fd, &expirations, sizeof expirations);
        } else {
            readFrom(fd);
        }
    }
    dropLate();
    armTimer();
}

void InstanceListener::takeKnocks()
{
    const auto deadline = std::chrono::steady_clock::now() + m_limits.callerDeadline;
    for (std::size_t taken = 0; taken < m_limits.knocksPerPass; ++taken) {
        OwnedFd caller{::accept4(m_socket.get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)};
        if (!caller.valid()) {
            if (errno == EINTR || errno == ECONNABORTED) continue;
            return;
        }
        // Another user's caller is dropped unanswered, unread.
        if (!sameUser(caller.get()) || !watch(caller.get())) continue;
        const int fd = caller.get();
        m_callers.push_back(Caller{std::move(caller), {}, deadline});
        // A request is mostly there with the knock.
        readFrom(fd);
        while (m_callers.size() > m_limits.maxCallers) {
            forget(m_callers.front().socket.get());
            m_callers.pop_front();
        }
    }
}

void InstanceListener::readFrom(int fd)
{
    const auto caller =
        std::find_if(m_callers.begin(), m_callers.end(), [fd](const Caller& c) { return c.socket.get() == fd; });
    if (caller == m_callers.end()) return;
    // One byte past the longest request tells a request that is too long.
    std::array<char, kMaxRequestBytes + 1> chunk{};
    while (caller->bytes.find('\n') == std::string::npos && caller->bytes.size() <= kMaxRequestBytes) {
        const ssize_t got = ::recv(fd, chunk.data(), chunk.size() - caller->bytes.size(), MSG_DONTWAIT);
        if (got < 0 && errno == EINTR) continue;
        // The rest of the request, if it comes, is read by a later pass.
        if (got < 0 && errno == EAGAIN) return;
        if (got <= 0) break;
        caller->bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    // Said all it will: a known word on a line of its own is a request, anything else is dropped.
    const std::optional<InstanceRequest> request = parseInstanceRequest(caller->bytes);
    forget(fd);
    if (request && !hungUp(fd)) m_requests.emplace_back(*request, std::move(caller->socket));
    m_callers.erase(caller);
}

void InstanceListener::dropLate()
{
    const auto now = std::chrono::steady_clock::now();
    while (!m_callers.empty() && m_callers.front().deadline <= now) {
        forget(m_callers.front().socket.get());
        m_callers.pop_front();
    }
}

void InstanceListener::armTimer()
{
    // Due at the oldest caller's deadline; disarmed (all zero) when nobody is sending.
    itimerspec due{};
    if (!m_callers.empty()) {
        const auto wait = std::max(std::chrono::nanoseconds{1}, std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                                    m_callers.front().deadline -
                                                                    std::chrono::steady_clock::now()));
        due.it_value.tv_sec = static_cast<time_t>(wait.count() / 1'000'000'000);
        due.it_value.tv_nsec = static_cast<long>(wait.count() % 1'000'000'000);
    }
    ::timerfd_settime(m_timer.get(), 0, &due, nullptr);
}

std::optional<InstanceRequest> InstanceListener::takeRequest()
{
    if (m_requests.empty()) return std::nullopt;
    const InstanceRequest request = m_requests.front().first;
    // A caller taken before and never answered is let go unanswered.
    m_answering = std::move(m_requests.front().second);
    m_requests.pop_front();
    return request;
}

void InstanceListener::answer()
{
    if (!m_answering.valid()) return;
    sendNow(m_answering.get(), kAnswer);
    m_answering.reset();
}

} // namespace qm
