#pragma once

#include "panels/kitchen_panel.h"
#include "ui/in_place_list_model.h"

#include <QtQml/qqmlregistration.h>

#include <string>

namespace qm {

// The finished dishes under the counter, one chip per dish, kept by dish.
class PantryChipListModel : public RowListModel<PantryChip> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The kitchen panel hands out its pantry.")

public:
    enum Role {
        EmojiRole = Qt::UserRole + 1,
        CountRole,
        WantedRole,
        BorderRole,
        TextColourRole,
        // What a screen reader says for the chip; empty while none listens.
        SpokenRole,
    };
    Q_ENUM(Role)

    using RowListModel::RowListModel;

    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

protected:
    [[nodiscard]] std::string keyOf(const PantryChip& chip) const override { return chip.recipeId; }
    [[nodiscard]] QVariant valueOf(const PantryChip& chip, int role) const override;
};

} // namespace qm
