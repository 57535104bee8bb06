#pragma once

#include "panels/garden_panel.h"
#include "ui/in_place_list_model.h"

#include <QtQml/qqmlregistration.h>

#include <string>

namespace qm {

// The plots of the field in index order, as the grid draws them. A beat of
// the world clock signals only the times and bars that moved; the extra row
// adds its plots at the end. A plot's emoji tags are a role of their own, so
// the time before them is the only text that changes.
class PlotListModel : public RowListModel<PlotCell> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The garden panel hands out its plots.")

public:
    enum Role {
        NumberRole = Qt::UserRole + 1,
        NumberColourRole,
        KindRole,
        EmojiRole,
        ShooingRole,
        HasBarRole,
        ProgressRole,
        BarColourRole,
        MetaRole,
        MetaTagsRole,
        MetaColourRole,
        BorderColourRole,
        FillRole,
        FillTopRole,
        FillBottomRole,
        GlowRole,
        SoilEmojiRole,
        HasPipRole,
        PipColourRole,
        PipRingRole,
        // What a screen reader says for the plot; empty while none listens.
        SpokenRole,
    };
    Q_ENUM(Role)

    // What stands on a plot, as the grid tells its looks apart: the game's
    // own kinds of plot, by the same numbers.
    enum Kind { Empty = int(SlotType::empty), Plant = int(SlotType::plant), Obstacle = int(SlotType::obstacle) };
    Q_ENUM(Kind)

    using RowListModel::RowListModel;

    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

protected:
    [[nodiscard]] std::string keyOf(const PlotCell& plot) const override { return plot.number; }
    [[nodiscard]] QVariant valueOf(const PlotCell& plot, int role) const override;
};

} // namespace qm
