/*
 * Names the seed buttons' roles for QML and answers each from a stored button; the base model
 * compares these same answers to decide which roles to signal.
 */
#include "ui/garden/seed_list_model.h"

#include "panels/spoken_names.h"

#include <QString>

namespace qm {

QHash<int, QByteArray> SeedListModel::roleNames() const
{
    return {{SeedIdRole, "seedId"}, {EmojiRole, "emoji"},       {NameRole, "name"}, {QtyRole, "qty"},
            {SelectedRole, "selected"}, {IsHiveRole, "isHive"}, {TipRole, "tip"}, {SpokenRole, "spoken"}};
}

QVariant SeedListModel::valueOf(const SeedButton& seed, int role) const
{
    switch (role) {
    case SeedIdRole: return QString::fromStdString(seed.id);
    case EmojiRole: return QString::fromStdString(seed.emoji);
    case NameRole: return QString::fromStdString(seed.name);
    // Wrapped explicitly as a 64-bit integer, which fixes the type QML receives.
    case QtyRole: return QVariant::fromValue<qint64>(seed.qty);
    case SelectedRole: return seed.selected;
    case IsHiveRole: return seed.isHive;
    case TipRole: return QString::fromStdString(seed.tip);
    // Built only while spoken() is on; setSpoken signals every row, so delegates read it again
    // after a switch.
    case SpokenRole: return spoken() ? QString::fromStdString(spokenName(seed)) : QString{};
    default: return {};
    }
}

} // namespace qm
