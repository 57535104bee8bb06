#pragma once

#include <chrono>
#include <filesystem>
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

// Why second starts cannot reach the game of a save.
struct SocketBlock {
    enum class Kind {
        // The socket folder is someone else's, a link, or open to others.
        folderNotOurs,
        // Something that is not a socket of ours stands at the socket's path, or another program listens there.
        pathTaken,
        // No socket could be made (`error` says why).
        failed,
    };

    Kind kind{Kind::failed};
    // The folder or the socket's path.
    std::string where{};
    int error{0};

    bool operator==(const SocketBlock&) const = default;
};

// Where the game of a save listens, or why no socket can be used for it.
struct SocketPlace {
    // Empty exactly when blocked.
    std::string path{};
    std::optional<SocketBlock> block{};
};

// The socket of the game on the save folder `saveFolder`, named after the
// folder (its links resolved) so that games on other saves do not meet. It lies in the user's
// runtime directory (`runtimeDir`, XDG_RUNTIME_DIR) when that is an absolute,
// private folder of ours; else in a folder of our own, "quillmoss-<uid>" under
// `tempDir`, made with mode 0700. A folder found there that is not ours alone
// (another user's, a link, open to others) is left as it is: the place is blocked.
[[nodiscard]] SocketPlace instanceSocketPlace(const char* runtimeDir, const std::filesystem::path& tempDir,
                                              const std::string& saveFolder);

// How long a second start waits for a running game to answer.
inline constexpr std::chrono::milliseconds kAskBudget{1500};

struct Asked {
    enum class Answer {
        // The running game did as asked.
        taken,
        // No game listens: start one.
        noGame,
        // A socket of ours is there that takes nobody in yet: a window still
        // starting, or one gone without taking its socket away.
        starting,
        // A game is there but did not answer by the deadline (stopped, hung, or swamped).
        notAnswering,
        // The place is blocked (`block` says how).
        blocked,
    };

    Answer answer{Answer::noGame};
    std::optional<SocketBlock> block{};
};

// Sends `request` to the game listening at `place` and waits for its answer,
// never past `deadline`. Something other than a socket of ours at the path
// (a file, a folder, a link) is not knocked on.
[[nodiscard]] Asked askRunningInstance(const SocketPlace& place, InstanceRequest request,
                                       std::chrono::steady_clock::time_point deadline);

// How long a start that found the save held waits for the window holding it.
struct StartWait {
    // For its socket to appear: a window claims it the moment it wins the save;
    // the terminal edition never does.
    std::chrono::milliseconds claim{500};
    // For a claimed socket to take callers: the window opens it once it is shown.
    std::chrono::milliseconds opening{5000};
    // For the answer, once the socket took the request.
    std::chrono::milliseconds answer{kAskBudget};
};

// A start refused because another game holds the save: hands `request` to that
// game's window once it takes callers, waiting no longer than `wait` allows.
// No socket by then (the terminal edition, or a window that cannot listen) or
// one still closed (a window stopped while starting) is noGame.
[[nodiscard]] Asked askStartingInstance(const SocketPlace& place, InstanceRequest request, StartWait wait = {});

} // namespace qm
