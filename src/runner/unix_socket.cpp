/*
 * Makes Unix socket addresses, connects to them, checks who is at the other end and sends bytes
 * without waiting. A successful knock hands the caller ownership of the connected descriptor; a
 * failed one carries only an errno.
 */
#include "runner/unix_socket.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace qm {

std::optional<sockaddr_un> unixAddress(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its terminating zero, so with Linux's 108-byte field 107 characters
    // still fit and 108 do not.
    if (path.empty() || path.size() >= sizeof(address.sun_path)) return std::nullopt;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

Knock knockAt(const std::string& path)
{
    const std::optional<sockaddr_un> address = unixAddress(path);
    if (!address) return Knock{OwnedFd{}, ENAMETOOLONG};
    OwnedFd socket{::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)};
    if (!socket.valid()) return Knock{OwnedFd{}, errno};
    int connected = 0;
    do {
        connected = ::connect(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof(*address));
    } while (connected != 0 && errno == EINTR);
    if (connected != 0) return Knock{OwnedFd{}, errno};
    return Knock{std::move(socket), 0};
}

bool sameUser(int fd)
{
    ucred peer{};
    socklen_t size = sizeof(peer);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

bool sendNow(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent < 0 && errno == EINTR) continue;
        if (sent <= 0) return false;
        // A partial send moves on to the rest, so a later failure returns false although the first
        // bytes have already gone.
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

} // namespace qm
