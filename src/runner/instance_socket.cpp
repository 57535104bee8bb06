#include "runner/instance_socket.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

namespace qm {

namespace {

// Long enough for "toggle\n", short enough that nothing big is ever read.
constexpr std::size_t kMaxRequestBytes = 16;
constexpr std::string_view kAnswer = "ok\n";

// FNV-1a: a short stable name for a folder path.
std::string folderTag(const std::string& folder)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (const unsigned char c : folder) {
        hash ^= c;
        hash *= 1099511628211ULL;
    }
    std::array<char, 17> hex{};
    std::snprintf(hex.data(), hex.size(), "%016llx", static_cast<unsigned long long>(hash));
    return hex.data();
}

// A folder only we can reach: ours, and nobody else may enter or write it.
bool privateFolder(const std::string& folder)
{
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0) return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::getuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

std::optional<sockaddr_un> addressOf(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof(address.sun_path)) return std::nullopt;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

int connectTo(const std::string& path)
{
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Reads up to a newline or `limit` bytes within `waitMs`.
std::string readLine(int fd, std::size_t limit, int waitMs)
{
    std::string line;
    while (line.size() < limit && line.find('\n') == std::string::npos) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, waitMs) <= 0) break;
        std::array<char, kMaxRequestBytes> chunk{};
        const ssize_t got = ::recv(fd, chunk.data(), std::min(chunk.size(), limit - line.size()), 0);
        if (got <= 0) break;
        line.append(chunk.data(), static_cast<std::size_t>(got));
    }
    return line;
}

void sendAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
}

bool sameUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof(peer);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

} // namespace

std::string_view requestWord(InstanceRequest request)
{
    return request == InstanceRequest::toggle ? "toggle" : "show";
}

std::optional<InstanceRequest> parseInstanceRequest(std::string_view line)
{
    if (line == "show\n") return InstanceRequest::show;
    if (line == "toggle\n") return InstanceRequest::toggle;
    return std::nullopt;
}

std::optional<std::string> instanceSocketPath(const char* runtimeDir, const std::string& saveFolder)
{
    std::string folder;
    if (runtimeDir != nullptr && *runtimeDir == '/' && privateFolder(runtimeDir)) {
        folder = runtimeDir;
    } else {
        std::error_code error;
        folder = (std::filesystem::temp_directory_path(error) / ("quillmoss-" + std::to_string(::getuid()))).string();
        // Made private from the start; an existing one must already be ours alone.
        ::mkdir(folder.c_str(), S_IRWXU);
        if (!privateFolder(folder)) return std::nullopt;
    }
    std::string path = folder + "/quillmoss-" + folderTag(saveFolder) + ".sock";
    if (!addressOf(path)) return std::nullopt;
    return path;
}

bool askRunningInstance(const std::string& path, InstanceRequest request, int waitMs)
{
    const int fd = connectTo(path);
    if (fd < 0) return false;
    std::string line{requestWord(request)};
    line += '\n';
    sendAll(fd, line);
    const bool taken = readLine(fd, kAnswer.size(), waitMs) == kAnswer;
    ::close(fd);
    return taken;
}

std::optional<InstanceListener> InstanceListener::listen(const std::string& path)
{
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address) return std::nullopt;
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0) {
        // A live game answers there: not ours to take. A socket nobody answers
        // on was left by a game that is gone.
        const int live = connectTo(path);
        if (live >= 0) {
            ::close(live);
            return std::nullopt;
        }
        if (!S_ISSOCK(existing.st_mode) || ::unlink(path.c_str()) != 0) return std::nullopt;
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return std::nullopt;
    // Nobody but us may connect, from the moment the socket exists.
    const mode_t before = ::umask(S_IRWXG | S_IRWXO | S_IXUSR);
    const int bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address));
    ::umask(before);
    struct stat made {};
    if (bound != 0 || ::chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 4) != 0 ||
        ::lstat(path.c_str(), &made) != 0) {
        ::close(fd);
        return std::nullopt;
    }
    return InstanceListener{fd, path, made.st_ino};
}

InstanceListener::InstanceListener(int fd, std::string path, ino_t inode)
    : m_fd{fd}
    , m_path{std::move(path)}
    , m_inode{inode}
{
}

InstanceListener::InstanceListener(InstanceListener&& other) noexcept
    : m_fd{std::exchange(other.m_fd, -1)}
    , m_path{std::move(other.m_path)}
    , m_inode{other.m_inode}
    , m_caller{std::exchange(other.m_caller, -1)}
{
}

InstanceListener::~InstanceListener()
{
    if (m_caller >= 0) ::close(m_caller);
    if (m_fd < 0) return;
    ::close(m_fd);
    // Another game may have taken the name since; its socket stays.
    struct stat now {};
    if (::lstat(m_path.c_str(), &now) == 0 && now.st_ino == m_inode) ::unlink(m_path.c_str());
}

std::optional<InstanceRequest> InstanceListener::takeRequest(int waitMs)
{
    if (m_caller >= 0) ::close(m_caller);
    m_caller = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
    if (m_caller < 0) return std::nullopt;
    std::optional<InstanceRequest> request;
    if (sameUser(m_caller)) request = parseInstanceRequest(readLine(m_caller, kMaxRequestBytes, waitMs));
    if (!request) {
        ::close(m_caller);
        m_caller = -1;
    }
    return request;
}

void InstanceListener::answer()
{
    if (m_caller < 0) return;
    sendAll(m_caller, kAnswer);
    ::close(m_caller);
    m_caller = -1;
}

} // namespace qm
