#pragma once

#include "ui/panels/panel_list_model.h"
#include "ui/panels/subtab_list_model.h"
#include "ui/session_adapter.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qm {

// A panel drawn as sub-tabs over one scrolling list: the inventory ("inv", no
// sub-tabs), the seed shop ("shop") or the tools desk ("tools"). Rebuilt at
// every notification of the game and handed on as changes only; clicks go
// back to the controller.
class ListPanelModel : public qm::SessionAdapter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString panel READ panel WRITE setPanel NOTIFY panelChanged)
    Q_PROPERTY(qm::SubtabListModel* subtabs READ subtabs CONSTANT)
    Q_PROPERTY(qm::PanelListModel* list READ list CONSTANT)
    // The sub-tab shown; each one's list opens at its top. Set once its rows are in.
    Q_PROPERTY(QString subtab READ subtab NOTIFY subtabChanged)

public:
    explicit ListPanelModel(QObject* parent = nullptr);

    [[nodiscard]] QString panel() const { return m_panel; }
    void setPanel(const QString& panel);

    [[nodiscard]] SubtabListModel* subtabs() { return &m_subtabs; }
    [[nodiscard]] PanelListModel* list() { return &m_list; }
    [[nodiscard]] QString subtab() const { return m_subtab; }

Q_SIGNALS:
    void panelChanged();
    void subtabChanged();

private:
    void follow() override;
    void perform(const PanelAction& action);

    QString m_panel{};
    QString m_subtab{};
    SubtabListModel m_subtabs{[this](const PanelAction& action) { perform(action); }};
    PanelListModel m_list{[this](const PanelAction& action) { perform(action); }};
};

} // namespace qm
