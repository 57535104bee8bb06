#pragma once

#include "platform/desktop_shell.h"
#include "platform/window_codec.h"

#include <cstdint>
#include <functional>
#include <string_view>

namespace qm {

// Hands encoded bytes to the program that owns the window, on a named
// channel, and answers its encoded reply (no bytes: nobody answers).
using HostMessenger = std::function<WindowBytes(std::string_view channel, const WindowBytes& message)>;

// The window size the game asks for, in logical pixels.
struct OverlaySize {
    std::int64_t width{0};
    std::int64_t height{0};

    bool operator==(const OverlaySize&) const = default;
};

// The whole canvas or its folded title bar alone (platform/canvas.h) at a
// zoom in percent, each side rounded with halves away from zero; the height
// stays within the folded height … 4000.
[[nodiscard]] OverlaySize overlaySizeFor(bool expanded, std::int64_t scale);

// The game's window requests sent over the window channel. Replies and
// failures are dropped: the game plays the same with nobody answering.
class ChannelDesktopShell final : public DesktopShell {
public:
    explicit ChannelDesktopShell(HostMessenger messenger) : m_messenger{std::move(messenger)} {}

    void setOverlaySize(bool expanded, std::int64_t scale) override;
    void setAlwaysOnTop(bool onTop) override;
    void startDrag() override;
    void quit() override;
    void hide() override;
    void show() override;

private:
    void send(WindowCall call);

    HostMessenger m_messenger;
};

} // namespace qm
