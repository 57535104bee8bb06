#pragma once

#include "app/app_export.h"
#include "platform/channel_desktop_shell.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QQuickView;

namespace qm {

class GameMessages;
class GameSession;

// What the program hosting the game lends it: the window to draw in and its
// end of the channels ("quillmoss/window").
struct AppHost {
    // Must outlive the running game.
    QQuickView& view;
    HostMessenger messenger;
    // Called the moment the save is the game's alone, before it is read.
    std::function<void()> onSaveHeld{};
};

// The game while it runs in the host's window.
class QM_APP_EXPORT RunningGame {
public:
    struct Parts;

    explicit RunningGame(std::unique_ptr<Parts> parts);
    // Takes the game's screen out of the window first, then ends the game,
    // waiting until the last save is on disk.
    ~RunningGame();
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    // What the game's QML is given as `session`: also the host's way to type a command.
    [[nodiscard]] GameSession* session() const;
    // The catalog of the language the game speaks now.
    [[nodiscard]] const GameMessages& messages() const;
    // The window program's own news, shown in the game's log as a system line.
    void logSystemLine(std::string line);

private:
    std::unique_ptr<Parts> m_parts;
};

// A running game, or why there is none (another running game holds the save),
// in the system's language.
struct AppLaunch {
    std::unique_ptr<RunningGame> game{};
    std::optional<std::string> refusal{};
};

// The App's one entry point: boots the game, and only then loads its root
// screen into the host's window, so the first frame already shows the boot
// report. A refused boot loads nothing and writes nothing.
[[nodiscard]] QM_APP_EXPORT AppLaunch launchQuillmoss(AppHost host);

} // namespace qm
