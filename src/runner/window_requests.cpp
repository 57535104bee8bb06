/*
 * Turns encoded window calls into actions on the overlay window and encodes the answers. A message
 * is decoded, matched by method name and carried out, with missing or mistyped arguments replaced
 * by defaults. Frames set here are first fitted into the screen's free area when there is one. The
 * window itself remembers whether its first placement has happened, which decides how a size
 * request is treated.
 */
#include "runner/window_requests.h"

#include <algorithm>

namespace qm {

namespace {

// Null stands for both "not a map" and "no such key", so callers need one fallback check. The
// pointer leads into `args` and lives no longer than it.
[[nodiscard]] const WindowValue* argument(const WindowValue& args, std::string_view key)
{
    const WindowMap* map = args.map();
    if (map == nullptr) return nullptr;
    const auto found = map->find(key);
    return found == map->end() ? nullptr : &found->second;
}

[[nodiscard]] std::int64_t side(const WindowValue& args, std::string_view key, std::int64_t fallback)
{
    // The fallback is clamped too: a request for 0 or -5 gives 1, and 20000 gives 8192.
    return std::clamp<std::int64_t>(intArg(args, key, fallback), 1, kLargestSide);
}

// The frame as asked, within the screen's free area when there is a screen.
void setFrameOnScreen(OverlayWindow& window, WindowFrame frame)
{
    const std::optional<WindowFrame> area = window.availableArea();
    window.setFrame(area ? keptOnScreen(frame, *area) : frame);
}

// Later size requests grow and shrink the window around its top-right corner.
void resizeKeepingTopRight(OverlayWindow& window, std::int64_t width, std::int64_t height)
{
    const WindowFrame now = window.frame();
    // The right edge x + width stays put: a window at x 1000 and 400 wide, made 300 wide, moves to
    // x 1100, and its right edge stays at 1400.
    setFrameOnScreen(window, WindowFrame{now.x + now.width - width, now.y, width, height});
}

// In an area from 0 to 1920, a length of 400 starting at 1800 is pulled back to 1520, and one
// starting at -50 is moved to 0.
[[nodiscard]] std::int64_t keptWithin(std::int64_t start, std::int64_t length, std::int64_t areaStart,
                                      std::int64_t areaLength)
{
    // Past the far edge first, so a frame as long as the area starts where the area does.
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

std::int64_t intArg(const WindowValue& args, std::string_view key, std::int64_t fallback)
{
    const WindowValue* value = argument(args, key);
    if (value == nullptr) return fallback;
    return value->number().value_or(fallback);
}

bool boolArg(const WindowValue& args, std::string_view key, bool fallback)
{
    const WindowValue* value = argument(args, key);
    if (value == nullptr) return fallback;
    if (const std::optional<bool> flag = value->flag()) return *flag;
    if (const std::optional<std::int64_t> number = value->number()) return *number != 0;
    return fallback;
}

WindowFrame keptOnScreen(WindowFrame frame, WindowFrame area)
{
    // Sizes shrink before positions are worked out, because a frame longer than the area would
    // still stick out past the far edge.
    frame.width = std::min(frame.width, area.width);
    frame.height = std::min(frame.height, area.height);
    frame.x = keptWithin(frame.x, frame.width, area.x, area.width);
    frame.y = keptWithin(frame.y, frame.height, area.y, area.height);
    return frame;
}

void keepOnScreen(OverlayWindow& window)
{
    const std::optional<WindowFrame> area = window.availableArea();
    if (!area) return;
    const WindowFrame now = window.frame();
    const WindowFrame kept = keptOnScreen(now, *area);
    if (kept != now) window.setFrame(kept);
}

void positionOverlay(OverlayWindow& window, std::int64_t width, std::int64_t height)
{
    const std::optional<WindowFrame> area = window.availableArea();
    if (!area) {
        window.resizeTo(width, height);
        return;
    }
    window.setFrame(keptOnScreen(
        WindowFrame{area->x + area->width - width - kOverlayMargin, area->y + kOverlayMargin, width, height}, *area));
    window.bringToFront();
}

WindowReply answerWindowCall(OverlayWindow* window, const WindowCall& call)
{
    if (window == nullptr) return WindowReply::error("no_window", "Window handle missing");
    const std::string& method = call.method;
    if (method == "startDrag") {
        // Without the press that began the drag there is nothing to follow.
        if (window->mouseButtonHeld()) window->beginSystemMove();
    } else if (method == "setSize") {
        const std::int64_t width = side(call.args, "width", kOverlayWidth);
        const std::int64_t height = side(call.args, "height", kOverlayHeight);
        // Only the first size request puts the window in the corner; later ones keep the place it
        // has since been moved to.
        if (window->placedInitialOverlay()) {
            resizeKeepingTopRight(*window, width, height);
        } else {
            window->markInitialOverlayPlaced();
            positionOverlay(*window, width, height);
        }
    } else if (method == "setAlwaysOnTop") {
        window->setFloating(boolArg(call.args, "value", true));
    } else if (method == "quit") {
        window->quitApplication();
    } else if (method == "hide") {
        window->takeOffScreen();
    } else if (method == "show") {
        window->bringToFront();
    } else {
        return WindowReply::notImplemented();
    }
    return WindowReply::success();
}

WindowBytes answerWindowMessage(OverlayWindow* window, std::span<const std::uint8_t> message)
{
    const std::optional<WindowCall> call = decodeCall(message);
    // Bytes that do not decode are answered before the window is looked at, so they get "bad_call"
    // even when the window is gone.
    if (!call) return encodeReply(WindowReply::error("bad_call", "Malformed window call"));
    return encodeReply(answerWindowCall(window, *call));
}

} // namespace qm
