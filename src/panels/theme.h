#pragma once

#include <array>
#include <string_view>

namespace qm::theme {

// The look of a dark terminal passing for a process monitor. Both front ends
// draw with these; "#AARRGGBB" where a colour is not opaque.
inline constexpr std::string_view kBackground = "#0F1216";
inline constexpr std::string_view kText = "#8B949E";
inline constexpr std::string_view kBright = "#C9D1D9";
inline constexpr std::string_view kDim = "#6E7681";
inline constexpr std::string_view kFaint = "#484F58";
inline constexpr std::string_view kHeader = "#3D444D";
// Colours that carry meaning.
inline constexpr std::string_view kSuccess = "#7EE787";
inline constexpr std::string_view kError = "#FF7B72";
inline constexpr std::string_view kWarning = "#F2CC60";
inline constexpr std::string_view kSystem = "#79C0FF";
inline constexpr std::string_view kTired = "#E3B341";
// Boxes and lines.
inline constexpr std::string_view kPaneFill = "#80080A0D";
inline constexpr std::string_view kHairline = "#1F8B949E";
inline constexpr std::string_view kOutline = "#408B949E";
inline constexpr std::string_view kTooltipFill = "#F50C0F14";
// The thin ring around what has the keyboard: bright text at 70 %.
inline constexpr std::string_view kFocusRing = "#B3C9D1D9";

inline constexpr std::string_view kFontFamily = "JetBrains Mono";
inline constexpr std::string_view kEmojiFamily = "Noto Color Emoji";
// Where a text font lacks an emoji, these are asked first, in this order.
inline constexpr std::array<std::string_view, 4> kEmojiFallbacks{
    "Segoe UI Emoji", "Apple Color Emoji", "Noto Color Emoji", "Android Emoji"};

// The colour of a log line by its style word; any word the game does not
// know reads like "dim".
[[nodiscard]] std::string_view logColor(std::string_view style);

} // namespace qm::theme
