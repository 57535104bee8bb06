#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// What a second start asks of the window already running on the same save.
enum class InstanceRequest {
    // Come to the front.
    show,
    // Hide when shown, show when hidden (the boss key).
    toggle,
};

[[nodiscard]] std::string_view requestWord(InstanceRequest request);
// The one line a request travels as; anything else is no request.
[[nodiscard]] std::optional<InstanceRequest> parseInstanceRequest(std::string_view line);

// Where the running game of the save folder `saveFolder` listens: a socket in
// the user's runtime directory (`runtimeDir`, XDG_RUNTIME_DIR), named after the
// folder so that games on other saves do not meet. Without a usable runtime
// directory it is a folder of our own under the system's temporary one,
// created with mode 0700. None when no folder is safe to use: one that is
// someone else's or open to others.
[[nodiscard]] std::optional<std::string> instanceSocketPath(const char* runtimeDir, const std::string& saveFolder);

// Sends `request` to the game listening at `path` and waits (at most
// `waitMs`) for its answer. True when a running game took it.
[[nodiscard]] bool askRunningInstance(const std::string& path, InstanceRequest request, int waitMs = 2000);

// The running game's end: a socket only its user can reach (mode 0600, and
// each caller's user checked), taking one request per connection.
class InstanceListener {
public:
    // Listens at `path`. A socket left there by a game that is gone is
    // replaced; one a live game answers on is not. None when it cannot listen.
    [[nodiscard]] static std::optional<InstanceListener> listen(const std::string& path);

    InstanceListener(InstanceListener&& other) noexcept;
    InstanceListener& operator=(InstanceListener&&) = delete;
    InstanceListener(const InstanceListener&) = delete;
    InstanceListener& operator=(const InstanceListener&) = delete;
    // Stops listening and removes the socket, if it is still ours.
    ~InstanceListener();

    // Ready to read when a caller knocks.
    [[nodiscard]] int fd() const { return m_fd; }

    // Takes one waiting caller: its request when it is our own user and sends
    // a known word in time, else none (the caller is dropped unanswered).
    [[nodiscard]] std::optional<InstanceRequest> takeRequest(int waitMs = 200);
    // Tells the caller of the request just taken that it was done.
    void answer();

private:
    InstanceListener(int fd, std::string path, ino_t inode);

    int m_fd{-1};
    std::string m_path{};
    ino_t m_inode{0};
    int m_caller{-1};
};

} // namespace qm
