#pragma once

#include "panels/panel_blocks.h"
#include "ui/in_place_list_model.h"

#include <QtQml/qqmlregistration.h>

#include <cstddef>
#include <functional>
#include <string>

namespace qm {

// One sub-tab button as drawn: its tab, whether it is the current one and
// where it stands (the first one's accent is green, later ones' yellow).
struct SubtabButton {
    PanelSubtab tab;
    bool selected{false};
    std::size_t position{0};
    bool operator==(const SubtabButton&) const = default;
};

// The sub-tabs over a panel (shop, tools, kitchen), kept in place by id.
class SubtabListModel : public RowListModel<SubtabButton> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A panel hands out its sub-tabs.")

public:
    enum Role {
        SubtabIdRole = Qt::UserRole + 1,
        LabelRole,
        SelectedRole,
        BorderColourRole,
        FillColourRole,
        LabelColourRole,
    };
    Q_ENUM(Role)

    using Perform = std::function<void(const PanelAction&)>;

    explicit SubtabListModel(Perform perform, QObject* parent = nullptr);

    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    void showSubtabs(const PanelSubtabs& subtabs);

    Q_INVOKABLE void click(int row);

protected:
    [[nodiscard]] std::string keyOf(const SubtabButton& button) const override { return button.tab.id; }
    [[nodiscard]] QVariant valueOf(const SubtabButton& button, int role) const override;

private:
    Perform m_perform;
};

} // namespace qm
