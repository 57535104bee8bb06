#pragma once

#include "runner/owned_fd.h"

#include <sys/un.h>

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// The plain Unix-socket calls both ends of the instance channel make; none of them waits.

// The address of a socket at `path`; none when the path is empty or too long for one.
[[nodiscard]] std::optional<sockaddr_un> unixAddress(const std::string& path);

// A knock at the socket at `path`: the connected socket (non-blocking), or the
// errno of the refusal: ECONNREFUSED or ENOENT when nobody listens there,
// EAGAIN when a listener is there but its queue is full.
struct Knock {
    OwnedFd socket{};
    int error{0};
};
[[nodiscard]] Knock knockAt(const std::string& path);

// True when the process at the other end of `fd` runs as our own user.
[[nodiscard]] bool sameUser(int fd);

// Sends what the socket takes at once; true when all of `bytes` went.
bool sendNow(int fd, std::string_view bytes);

} // namespace qm
