#pragma once

#include "panels/panel_blocks.h"
#include "ui/in_place_list_model.h"

#include <QtQml/qqmlregistration.h>

#include <functional>
#include <string>
#include <vector>

namespace qm {

// One block of a panel's list with the name it keeps across rebuilds.
struct PanelListEntry {
    std::string key;
    PanelBlock block;
    bool operator==(const PanelListEntry&) const = default;
};

// A panel's scrolling list for the screen: section titles, empty lines and
// rows, laid over the shown ones in place. The inventory, kitchen, shop and
// tools panels each hand one out; a click goes back through the panel.
class PanelListModel : public RowListModel<PanelListEntry> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A panel hands out its list.")

public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        KindRole,
        TextRole,
        EmojiRole,
        LabelRole,
        MetaRole,
        MetaColourRole,
        ValueRole,
        ValueColourRole,
        LockedRole,
        DisabledRole,
        FadeRole,
        TipRole,
        // What a screen reader says for a row; empty while none listens.
        SpokenRole,
    };
    Q_ENUM(Role)

    // What a block is, as the list tells its delegates apart.
    enum Kind { Row, Section, Empty };
    Q_ENUM(Kind)

    using Perform = std::function<void(const PanelAction&)>;

    explicit PanelListModel(Perform perform, QObject* parent = nullptr);

    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Shows a freshly built list.
    void showList(const PanelList& list);

    // A click on the row numbered `row`; Shift among the click's `modifiers`
    // picks the row's bulk action where it has one.
    Q_INVOKABLE void click(int row, int modifiers);

    // The first row (not a title or an empty line) from `from` on in steps of
    // `step` (1 down, -1 up), `from` itself not counted; -1 when there is none.
    Q_INVOKABLE int nextRow(int from, int step) const;

    // The names the blocks of `list` keep across rebuilds: a row goes by the
    // section it sits in and its emoji, so that a count, a time or a quest
    // changing keeps its place; twins are numbered.
    [[nodiscard]] static std::vector<PanelListEntry> keyed(const PanelList& list);

protected:
    [[nodiscard]] std::string keyOf(const PanelListEntry& entry) const override { return entry.key; }
    [[nodiscard]] QVariant valueOf(const PanelListEntry& entry, int role) const override;

private:
    Perform m_perform;
};

} // namespace qm
