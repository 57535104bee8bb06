/*
 * Keeps the inventory list in step with the game session: a new session or a notification runs
 * follow(), which rebuilds the list, and clicks on rows come back through perform().
 */
#include "ui/inv/inv_panel_model.h"

#include "panels/inv_panel.h"
#include "panels/panel_action.h"
#include "platform/random.h"

namespace qm {

InvPanelModel::InvPanelModel(QObject* parent)
    : QObject{parent}
{
}

void InvPanelModel::setSession(GameSession* session)
{
    if (m_listener.session() == session) return;
    m_listener.listen(session);
    // The list is filled from the new session before sessionChanged goes out, so handlers already
    // find its rows.
    follow();
    Q_EMIT sessionChanged();
}

void InvPanelModel::perform(const PanelAction& action)
{
    if (GameController* controller = m_listener.controller()) performPanelAction(*controller, action);
}

void InvPanelModel::follow()
{
    GameController* controller = m_listener.controller();
    if (controller == nullptr) {
        // Without a controller the old session's rows are cleared.
        m_list.showList({});
        return;
    }
    CommandContext& ctx = controller->context();
    // Looking at the quest may roll one that came due, as typing "quest" would.
    SystemRandom random;
    m_list.showList(buildInvPanel(ctx.state, ctx.clock(), random));
}

} // namespace qm
