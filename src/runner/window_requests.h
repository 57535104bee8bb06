#pragma once

#include "platform/window_codec.h"
#include "runner/overlay_window.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace qm {

// Sizes a request may ask for are kept within this, so a wild request cannot
// make the window system allocate a screen-sized buffer thousands of times over.
inline constexpr std::int64_t kLargestSide = 8192;

// The argument `key` as a whole number, or `fallback` when the arguments are
// not a map, lack the key or hold something else there.
[[nodiscard]] std::int64_t intArg(const WindowValue& args, std::string_view key, std::int64_t fallback);
// The argument `key` as a flag (a number counts as true unless 0), else `fallback`.
[[nodiscard]] bool boolArg(const WindowValue& args, std::string_view key, bool fallback);

// `frame` moved, and shrunk where it is larger, so that it lies wholly within `area`.
[[nodiscard]] WindowFrame keptOnScreen(WindowFrame frame, WindowFrame area);
// Brings the window back within the free area of its screen (after a drag, or
// when the screen changed under it); nothing when it is there or there is no screen.
void keepOnScreen(OverlayWindow& window);

// Puts the window at the top-right corner of the screen's free area, inset by
// the margin, and in front, never beyond the area; without a screen only the size changes.
void positionOverlay(OverlayWindow& window, std::int64_t width, std::int64_t height);

// Carries out one request on the window (null when it is gone) and answers it.
[[nodiscard]] WindowReply answerWindowCall(OverlayWindow* window, const WindowCall& call);
// The same for encoded bytes; bytes that are no request get the "bad_call" error.
[[nodiscard]] WindowBytes answerWindowMessage(OverlayWindow* window, std::span<const std::uint8_t> message);

} // namespace qm
