#pragma once

#include "panels/garden_panel.h"
#include "ui/in_place_list_model.h"

#include <QtQml/qqmlregistration.h>

namespace qm {

// The buttons of the stock rail, one per crop in stock and the hive. A seed
// that runs out leaves as its own row; the others keep their delegates.
class SeedListModel : public RowListModel<SeedButton> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The garden panel hands out its seed buttons.")

public:
    enum Role {
        SeedIdRole = Qt::UserRole + 1,
        EmojiRole,
        NameRole,
        QtyRole,
        SelectedRole,
        IsHiveRole,
        TipRole,
        // What a screen reader says for the button; empty while none listens.
        SpokenRole,
    };
    Q_ENUM(Role)

    using RowListModel::RowListModel;

    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

protected:
    [[nodiscard]] std::string keyOf(const SeedButton& seed) const override { return seed.id; }
    [[nodiscard]] QVariant valueOf(const SeedButton& seed, int role) const override;
};

} // namespace qm
