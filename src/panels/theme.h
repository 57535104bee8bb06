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
// The dark veil under the command field, the seeds, the chips, the rows and
// the footer, each at a strength of its own.
inline constexpr std::string_view kVeil = "#0A0C0F";
// What a progress or patience bar fills: the text's grey at a fifth.
inline constexpr std::string_view kBarTrack = "#338B949E";
// The soft shadow under a tip.
inline constexpr std::string_view kTipShadow = "#40000000";
// The title bar's dots: quit, hide, expand.
inline constexpr std::string_view kQuitDot = "#FF5F57";
inline constexpr std::string_view kHideDot = "#FFBD2E";
inline constexpr std::string_view kExpandDot = "#28CA42";
// The kitchen counter: a customer's card, the dish bubble on it (the warning
// yellow at 0.1 over the card, made opaque) and the bubble's edge (at 0.22),
// the dish's name brighter than any other text, and the stage behind the
// cards, warm at the top and darker from the middle down.
inline constexpr std::string_view kCardFill = "#E0080A0E";
inline constexpr std::string_view kBubbleFill = "#1F1D16";
inline constexpr std::string_view kBubbleEdge = "#4D4326";
inline constexpr std::string_view kDishText = "#E6EDF3";
inline constexpr std::string_view kStageTop = "#E61C160E";
inline constexpr std::string_view kStageMiddle = "#F20C0E10";
inline constexpr std::string_view kStageFloor = "#12100C";
// A burner's box: a burned dish's red, a good dish's green, amber on the fire
// (an idle burner lies under the veil).
inline constexpr std::string_view kBurnerBurned = "#BF1C0E0E";
inline constexpr std::string_view kBurnerGood = "#BF0E1C12";
inline constexpr std::string_view kBurnerCooking = "#A6120E08";
// The dark red of exhausted soil's shadow, before it is blurred and faded.
inline constexpr std::string_view kExhaustedShadow = "#502828";

inline constexpr std::string_view kFontFamily = "JetBrains Mono";
inline constexpr std::string_view kEmojiFamily = "Noto Color Emoji";
// Where a text font lacks an emoji, these are asked first, in this order.
inline constexpr std::array<std::string_view, 4> kEmojiFallbacks{
    "Segoe UI Emoji", "Apple Color Emoji", "Noto Color Emoji", "Android Emoji"};

// The colour of a log line by its style word; any word the game does not
// know reads like "dim".
[[nodiscard]] std::string_view logColor(std::string_view style);

} // namespace qm::theme
