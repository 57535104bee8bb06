#include "ui/theme/theme.h"

#include "panels/theme.h"

namespace qm {

namespace {

QColor colour(std::string_view hex)
{
    return QColor::fromString(QLatin1StringView{hex.data(), static_cast<qsizetype>(hex.size())});
}

QString text(std::string_view value)
{
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

} // namespace

Theme::Theme(QObject* parent)
    : QObject{parent}
{
}

QColor Theme::background() const { return colour(theme::kBackground); }
QColor Theme::text() const { return colour(theme::kText); }
QColor Theme::bright() const { return colour(theme::kBright); }
QColor Theme::dim() const { return colour(theme::kDim); }
QColor Theme::faint() const { return colour(theme::kFaint); }
QColor Theme::header() const { return colour(theme::kHeader); }
QColor Theme::success() const { return colour(theme::kSuccess); }
QColor Theme::error() const { return colour(theme::kError); }
QColor Theme::warning() const { return colour(theme::kWarning); }
QColor Theme::system() const { return colour(theme::kSystem); }
QColor Theme::tired() const { return colour(theme::kTired); }
QColor Theme::paneFill() const { return colour(theme::kPaneFill); }
QColor Theme::hairline() const { return colour(theme::kHairline); }
QColor Theme::outline() const { return colour(theme::kOutline); }
QColor Theme::focusRing() const { return colour(theme::kFocusRing); }
QColor Theme::tooltipFill() const { return colour(theme::kTooltipFill); }
QColor Theme::veil() const { return colour(theme::kVeil); }
QColor Theme::barTrack() const { return colour(theme::kBarTrack); }
QColor Theme::tipShadow() const { return colour(theme::kTipShadow); }
QColor Theme::quitDot() const { return colour(theme::kQuitDot); }
QColor Theme::hideDot() const { return colour(theme::kHideDot); }
QColor Theme::expandDot() const { return colour(theme::kExpandDot); }
QColor Theme::cardFill() const { return colour(theme::kCardFill); }
QColor Theme::bubbleFill() const { return colour(theme::kBubbleFill); }
QColor Theme::bubbleEdge() const { return colour(theme::kBubbleEdge); }
QColor Theme::dishText() const { return colour(theme::kDishText); }
QColor Theme::stageTop() const { return colour(theme::kStageTop); }
QColor Theme::stageMiddle() const { return colour(theme::kStageMiddle); }
QColor Theme::stageFloor() const { return colour(theme::kStageFloor); }
QString Theme::fontFamily() const { return qm::text(theme::kFontFamily); }
QString Theme::emojiFamily() const { return qm::text(theme::kEmojiFamily); }

QColor Theme::logColor(const QString& style) const
{
    return colour(theme::logColor(style.toStdString()));
}

} // namespace qm
