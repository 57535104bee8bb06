/*
 * Turns one plot cell into the values a grid delegate binds to, and names those values for QML.
 * The base model keeps the cells. It calls valueOf both to answer data() and, when new cells are
 * laid over the shown ones, to compare old and new role by role. A role therefore has to appear in
 * both functions here, and valueOf must depend on the cell alone for that comparison to hold.
 */
#include "ui/garden/plot_list_model.h"

#include "ui/theme_colour.h"

#include <QColor>
#include <QString>

#include <string>

namespace qm {

// Meta is cut by byte length before conversion: 9 bytes of meta ending in 4 bytes of tags leave
// the first 5.
QVariant PlotListModel::valueOf(const PlotCell& plot, int role) const
{
    const PlotDecoration& look = plot.decoration;
    switch (role) {
    case NumberRole: return QString::fromStdString(plot.number);
    case NumberColourRole: return themeColour(plot.numberColour);
    case KindRole: return static_cast<int>(plot.kind);
    case EmojiRole: return QString::fromStdString(plot.emoji);
    case ShooingRole: return plot.shooing;
    case HasBarRole: return plot.bar.has_value();
    // Without a bar the answer is still a double, so the binding keeps its type.
    case ProgressRole: return plot.bar ? plot.bar->progress : 0.0;
    case BarColourRole: return plot.bar ? themeColour(plot.bar->colour) : QColor{};
    // The meta without the tags that end it.
    case MetaRole: return QString::fromStdString(plot.meta.substr(0, plot.meta.size() - plot.metaTags.size()));
    case MetaTagsRole: return QString::fromStdString(plot.metaTags);
    case MetaColourRole: return plot.meta.empty() ? QColor{} : themeColour(plot.metaColour);
    case BorderColourRole: return themeColour(look.border, look.borderOpacity);
    case FillRole: return static_cast<int>(look.fill);
    case FillTopRole: return themeColour(look.fillTop);
    case FillBottomRole: return themeColour(look.fillBottom);
    // Sent as a plain number that matches PlotBackdrop::Glow, since both come from MoodGlow.
    case GlowRole: return static_cast<int>(look.glow);
    case SoilEmojiRole: return QString::fromStdString(plot.soilEmoji);
    case HasPipRole: return plot.pip.has_value();
    case PipColourRole: return plot.pip ? themeColour(plot.pip->fill, plot.pip->opacity) : QColor{};
    case PipRingRole: return plot.pip && plot.pip->ring;
    case SpokenRole: return QString::fromStdString(plot.spoken);
    default: return {};
    }
}

QHash<int, QByteArray> PlotListModel::roleNames() const
{
    // The base model takes its roles to compare from these keys, so a role left out here would
    // change without a signal.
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
        {SpokenRole, "spoken"},
    };
}

} // namespace qm
