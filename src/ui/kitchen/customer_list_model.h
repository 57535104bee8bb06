#pragma once

#include "panels/kitchen_panel.h"
#include "ui/in_place_list_model.h"

#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

namespace qm {

// A customer's card with the name it keeps while others come and go.
struct CustomerEntry {
    std::string key;
    CustomerCard card;
    bool operator==(const CustomerEntry&) const = default;
};

// The customers at the counter, kept in place by their ids: a second of
// waiting moves a patience bar and a time, never a card.
class CustomerListModel : public RowListModel<CustomerEntry> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The kitchen panel hands out its customers.")

public:
    enum Role {
        FaceRole = Qt::UserRole + 1,
        NameRole,
        DishEmojiRole,
        DishRole,
        QuantityRole,
        WantedRole,
        PayRole,
        ReadyRole,
        PatienceRole,
        BorderRole,
        StatusWordsRole,
        StatusTimeRole,
        StatusRole,
        // What a screen reader says for the card; empty while none listens.
        SpokenRole,
    };
    Q_ENUM(Role)

    using RowListModel::RowListModel;

    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void showCards(const std::vector<CustomerCard>& cards);

protected:
    [[nodiscard]] std::string keyOf(const CustomerEntry& entry) const override { return entry.key; }
    [[nodiscard]] QVariant valueOf(const CustomerEntry& entry, int role) const override;
};

} // namespace qm
