#pragma once

#include "runner/instance_socket.h"
#include "runner/owned_fd.h"

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>

namespace qm {

struct ListenerLimits {
    // A caller must have sent its whole request this long after it knocked.
    std::chrono::milliseconds callerDeadline{1000};
    // Callers held at once while they send; one more lets the oldest go.
    std::size_t maxCallers{32};
    // Knocks taken in one pass, so that a crowd at the door never holds the window up.
    std::size_t knocksPerPass{64};
};

struct Listening;

// The running game's end: a socket only its user can reach (mode 0600, and
// each caller's user checked), one request per connection. It never waits on
// a caller: each pass reads what has arrived and keeps the rest for later.
class InstanceListener {
public:
    // Makes the socket at `place`, taking nobody in yet: a start that finds it
    // closed knows the game holding the save is still on its way. A socket of
    // ours left there by a game that is gone is replaced; anything else there
    // (a file, a folder, a link, a socket someone listens on) is left alone
    // and blocks the place.
    [[nodiscard]] static Listening claim(const SocketPlace& place, ListenerLimits limits = {});
    // Starts taking callers at the socket `claimed` holds; a claim that failed
    // is answered as it is.
    [[nodiscard]] static Listening open(Listening claimed);
    // Claims the place and opens it at once.
    [[nodiscard]] static Listening listen(const SocketPlace& place, ListenerLimits limits = {});

    InstanceListener(InstanceListener&& other) noexcept = default;
    InstanceListener& operator=(InstanceListener&&) = delete;
    InstanceListener(const InstanceListener&) = delete;
    InstanceListener& operator=(const InstanceListener&) = delete;
    // Stops listening and removes the socket, if it is still ours.
    ~InstanceListener();

    // Ready to read when a caller knocks or sends, or a caller's time is up.
    [[nodiscard]] int fd() const { return m_events.get(); }

    // One pass, never waiting: takes new callers (dropping other users), reads
    // what each has sent, and drops those too slow, too long or unknown.
    void serve();
    // A whole request read by the passes so far, oldest first; its caller
    // waits for answer(). None when no request is whole.
    [[nodiscard]] std::optional<InstanceRequest> takeRequest();
    // Tells the caller of the request just taken that it was done.
    void answer();

private:
    struct Caller {
        OwnedFd socket;
        std::string bytes{};
        std::chrono::steady_clock::time_point deadline{};
    };

    InstanceListener(OwnedFd socket, std::string path, ino_t inode, ListenerLimits limits);

    [[nodiscard]] bool watch(int fd);
    void forget(int fd);
    void takeKnocks();
    void readFrom(int fd);
    void dropLate();
    void armTimer();

    OwnedFd m_socket;
    OwnedFd m_events{};
    OwnedFd m_timer{};
    std::string m_path;
    ino_t m_inode{0};
    ListenerLimits m_limits;
    // Still sending, oldest (and so first due) first.
    std::deque<Caller> m_callers{};
    // Whole requests waiting for the window, with their callers.
    std::deque<std::pair<InstanceRequest, OwnedFd>> m_requests{};
    OwnedFd m_answering{};
};

// A listener, or why the game cannot listen (it then runs alone).
struct Listening {
    std::optional<InstanceListener> listener{};
    std::optional<SocketBlock> block{};
};

} // namespace qm
