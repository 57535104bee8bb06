#include "ui/garden/plot_list_model.h"

#include <QColor>
#include <QString>

#include <string>

namespace qm {

namespace {

QColor colourOf(const std::string& hex, double opacity = 1.0)
{
    QColor colour = QColor::fromString(QString::fromStdString(hex));
    colour.setAlphaF(static_cast<float>(opacity));
    return colour;
}

QString fillName(PlotFill fill)
{
    switch (fill) {
    case PlotFill::soil: return QStringLiteral("soil");
    case PlotFill::planks: return QStringLiteral("planks");
    case PlotFill::pests: return QStringLiteral("pests");
    }
    return {};
}

QString glowName(MoodGlow glow)
{
    switch (glow) {
    case MoodGlow::none: return QStringLiteral("none");
    case MoodGlow::blessed: return QStringLiteral("blessed");
    case MoodGlow::exhausted: return QStringLiteral("exhausted");
    }
    return {};
}

} // namespace

QVariant PlotListModel::valueOf(const PlotCell& plot, int role) const
{
    const PlotDecoration& look = plot.decoration;
    switch (role) {
    case NumberRole: return QString::fromStdString(plot.number);
    case NumberColourRole: return colourOf(plot.numberColour);
    case KindRole: return QString::fromUtf8(slotTypeName(plot.kind));
    case EmojiRole: return QString::fromStdString(plot.emoji);
    case ShooingRole: return plot.shooing;
    case HasBarRole: return plot.bar.has_value();
    case ProgressRole: return plot.bar ? plot.bar->progress : 0.0;
    case BarColourRole: return plot.bar ? colourOf(plot.bar->colour) : QColor{};
    // The meta without the tags that end it.
    case MetaRole: return QString::fromStdString(plot.meta.substr(0, plot.meta.size() - plot.metaTags.size()));
    case MetaTagsRole: return QString::fromStdString(plot.metaTags);
    case MetaColourRole: return plot.meta.empty() ? QColor{} : colourOf(plot.metaColour);
    case BorderColourRole: return colourOf(look.border, look.borderOpacity);
    case FillRole: return fillName(look.fill);
    case FillTopRole: return colourOf(look.fillTop);
    case FillBottomRole: return colourOf(look.fillBottom);
    case GlowRole: return glowName(look.glow);
    case SoilEmojiRole: return QString::fromStdString(plot.soilEmoji);
    case HasPipRole: return plot.pip.has_value();
    case PipColourRole: return plot.pip ? colourOf(plot.pip->fill, plot.pip->opacity) : QColor{};
    case PipRingRole: return plot.pip && plot.pip->ring;
    default: return {};
    }
}

QHash<int, QByteArray> PlotListModel::roleNames() const
{
    return {
        {NumberRole, "number"},
        {NumberColourRole, "numberColour"},
        {KindRole, "kind"},
        {EmojiRole, "emoji"},
        {ShooingRole, "shooing"},
        {HasBarRole, "hasBar"},
        {ProgressRole, "progress"},
        {BarColourRole, "barColour"},
        {MetaRole, "meta"},
        {MetaTagsRole, "metaTags"},
        {MetaColourRole, "metaColour"},
        {BorderColourRole, "borderColour"},
        {FillRole, "fill"},
        {FillTopRole, "fillTop"},
        {FillBottomRole, "fillBottom"},
        {GlowRole, "glow"},
        {SoilEmojiRole, "soilEmoji"},
        {HasPipRole, "hasPip"},
        {PipColourRole, "pipColour"},
        {PipRingRole, "pipRing"},
    };
}

} // namespace qm
