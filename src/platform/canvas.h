#pragma once

#include <cstdint>

namespace qm {

// The canvas the window's screen is drawn on, in units: as wide as this, as
// high as this expanded, and only its title bar when folded. The window is
// this canvas at the player's zoom.
inline constexpr std::int64_t kCanvasWidth = 520;
inline constexpr std::int64_t kCanvasHeight = 540;
inline constexpr std::int64_t kFoldedHeight = 46;

} // namespace qm
