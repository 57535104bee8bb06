/*
 * Turns the game's window requests into encoded messages on one channel. Each public method builds
 * a single named call, and send alone encodes it, hands it over and drops the reply.
 */
#include "platform/channel_desktop_shell.h"

#include "platform/canvas.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

constexpr std::int64_t kMaxHeight = 4000;

// Multiplies before dividing: a side of 46 at 125 percent is 57.5 and becomes 58.
[[nodiscard]] std::int64_t scaled(std::int64_t side, std::int64_t scale)
{
    // llround rounds halves away from zero.
    return std::llround(static_cast<double>(side) * static_cast<double>(scale) / 100.0);
}

} // namespace

OverlaySize overlaySizeFor(bool expanded, std::int64_t scale)
{
    // Only the height is clamped: folded at 50 percent it would be 23 and is raised to 46, while
    // the width shrinks freely to 260.
    const std::int64_t height = scaled(expanded ? kCanvasHeight : kFoldedHeight, scale);
    return OverlaySize{scaled(kCanvasWidth, scale), std::clamp(height, kFoldedHeight, kMaxHeight)};
}

void ChannelDesktopShell::setOverlaySize(bool expanded, std::int64_t scale)
{
    const OverlaySize size = overlaySizeFor(expanded, scale);
    send(WindowCall{"setSize", WindowMap{{"width", size.width}, {"height", size.height}}});
}

void ChannelDesktopShell::setAlwaysOnTop(bool onTop)
{
    send(WindowCall{"setAlwaysOnTop", WindowMap{{"value", onTop}}});
}

void ChannelDesktopShell::startDrag()
{
    send(WindowCall{"startDrag"});
}

void ChannelDesktopShell::quit()
{
    send(WindowCall{"quit"});
}

void ChannelDesktopShell::hide()
{
    send(WindowCall{"hide"});
}

void ChannelDesktopShell::show()
{
    send(WindowCall{"show"});
}

void ChannelDesktopShell::send(WindowCall call)
{
    // Calling an empty std::function would throw, so without a messenger the call ends here,
    // before anything is encoded.
    if (!m_messenger) return;
    // Whatever goes wrong on the way, the game carries on as if it were answered.
    try {
        // Encoding happens inside the try as well, so its failures are swallowed along with the
        // messenger's.
        static_cast<void>(m_messenger(kWindowChannel, encodeCall(call)));
    } catch (...) {
    }
}

} // namespace qm
