#pragma once

#include "ui/game_session.h"
#include "ui/panels/panel_list_model.h"
#include "ui/session_listener.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace qm {

// The inventory panel for the screen: money, the quest, crops, tools, owned
// upgrades and dishes, rebuilt at every notification of the game and handed
// on as changes only. A click on a row leads to the panel where the thing is used.
class InvPanelModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qm::GameSession* session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(qm::PanelListModel* list READ list CONSTANT)

public:
    explicit InvPanelModel(QObject* parent = nullptr);

    [[nodiscard]] GameSession* session() const { return m_listener.session(); }
    void setSession(GameSession* session);

    [[nodiscard]] PanelListModel* list() { return &m_list; }

Q_SIGNALS:
    void sessionChanged();

private:
    void follow();
    void perform(const PanelAction& action);

    PanelListModel m_list{[this](const PanelAction& action) { perform(action); }};
    // Last, so it lets go of the game before the list it fills is gone.
    SessionListener m_listener{[this] { follow(); }};
};

} // namespace qm
