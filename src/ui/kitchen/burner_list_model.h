#pragma once

#include "panels/kitchen_panel.h"
#include "ui/in_place_list_model.h"

#include <QtQml/qqmlregistration.h>

#include <string>

namespace qm {

// The burners of the cook tab, kept in place by their number: a second on
// the fire moves a bar and a time, never a delegate.
class BurnerListModel : public RowListModel<BurnerRow> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The kitchen panel hands out its burners.")

public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        IdleRole,
        DishRole,
        DoneRole,
        BurnedRole,
        SuccessRole,
        ProgressRole,
        FillRole,
        BorderRole,
        DishColourRole,
        StatusRole,
        StatusColourRole,
        ClickableRole,
        // What a screen reader says for the burner; empty while none listens.
        SpokenRole,
    };
    Q_ENUM(Role)

    using RowListModel::RowListModel;

    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

protected:
    [[nodiscard]] std::string keyOf(const BurnerRow& row) const override { return std::to_string(row.index); }
    [[nodiscard]] QVariant valueOf(const BurnerRow& row, int role) const override;
};

} // namespace qm
