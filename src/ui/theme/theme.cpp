/*
 * Hands the palette to QML as Qt values. The constants are texts, and each colour getter turns its
 * own into a QColor through themeColour, while the font families go through qtString. The object
 * keeps no state, so the getters can be called in any order. The properties are declared CONSTANT,
 * which means QML bindings are never told of a change: the values must stay the same while the
 * program runs.
 */
#include "ui/theme/theme.h"

#include "panels/theme.h"
#include "ui/qt_string.h"
#include "ui/theme_colour.h"

namespace qm {

Theme::Theme(QObject* parent)
    : QObject{parent}
{
}

// Parsed afresh at each call. Alpha comes first in the long form: "#80FF0000" is red at alpha 128.
// A text that QColor can't parse gives an invalid colour.
QColor Theme::background() const { return themeColour(theme::kBackground); }
QColor Theme::text() const { return themeColour(theme::kText); }
QColor Theme::bright() const { return themeColour(theme::kBright); }
QColor Theme::dim() const { return themeColour(theme::kDim); }
QColor Theme::faint() const { return themeColour(theme::kFaint); }
QColor Theme::header() const { return themeColour(theme::kHeader); }
QColor Theme::success() const { return themeColour(theme::kSuccess); }
QColor Theme::error() const { return themeColour(theme::kError); }
QColor Theme::warning() const { return themeColour(theme::kWarning); }
QColor Theme::system() const { return themeColour(theme::kSystem); }
QColor Theme::tired() const { return themeColour(theme::kTired); }
QColor Theme::paneFill() const { return themeColour(theme::kPaneFill); }
QColor Theme::hairline() const { return themeColour(theme::kHairline); }
QColor Theme::outline() const { return themeColour(theme::kOutline); }
QColor Theme::focusRing() const { return themeColour(theme::kFocusRing); }
QColor Theme::tooltipFill() const { return themeColour(theme::kTooltipFill); }
QColor Theme::veil() const { return themeColour(theme::kVeil); }
QColor Theme::barTrack() const { return themeColour(theme::kBarTrack); }
QColor Theme::tipShadow() const { return themeColour(theme::kTipShadow); }
QColor Theme::quitDot() const { return themeColour(theme::kQuitDot); }
QColor Theme::hideDot() const { return themeColour(theme::kHideDot); }
QColor Theme::expandDot() const { return themeColour(theme::kExpandDot); }
QColor Theme::cardFill() const { return themeColour(theme::kCardFill); }
QColor Theme::bubbleFill() const { return themeColour(theme::kBubbleFill); }
QColor Theme::bubbleEdge() const { return themeColour(theme::kBubbleEdge); }
QColor Theme::dishText() const { return themeColour(theme::kDishText); }
QColor Theme::stageTop() const { return themeColour(theme::kStageTop); }
QColor Theme::stageMiddle() const { return themeColour(theme::kStageMiddle); }
QColor Theme::stageFloor() const { return themeColour(theme::kStageFloor); }
QString Theme::fontFamily() const { return qtString(theme::kFontFamily); }
QString Theme::emojiFamily() const { return qtString(theme::kEmojiFamily); }

QColor Theme::logColor(const QString& style) const
{
    // The theme:: prefix is needed, as a bare logColor would find this method. The temporary
    // std::string lives until the full expression ends, after themeColour has read the result.
    return themeColour(theme::logColor(style.toStdString()));
}

} // namespace qm
