/*
 * Serves several panels with one adapter: the panel's name picks a builder, and the built result
 * is split between the sub-tab buttons and the list. follow repeats this for the current name, and
 * setPanel runs it when the name changes.
 */
#include "ui/panels/list_panel_model.h"

#include "panels/inv_panel.h"
#include "panels/panel_action.h"
#include "panels/shop_panel.h"
#include "panels/tools_panel.h"
#include "ui/assign_changed.h"

namespace qm {

namespace {

TabbedPanel buildPanel(const QString& panel, GameController& controller)
{
    CommandContext& ctx = controller.context();
    if (panel == QLatin1String("shop")) return buildShopPanel(ctx.state, ctx.shopMode);
    if (panel == QLatin1String("tools")) return buildToolsPanel(ctx.state, ctx.toolsMode);
    // Looking at the quest may roll one that came due, as typing "quest" would.
    if (panel == QLatin1String("inv")) return TabbedPanel{{}, buildInvPanel(ctx.state, ctx.clock(), controller.random())};
    // An unknown or still unset name gives an empty panel.
    return {};
}

} // namespace

ListPanelModel::ListPanelModel(QObject* parent)
    : SessionAdapter{parent}
{
}

void ListPanelModel::setPanel(const QString& panel)
{
    if (m_panel == panel) return;
    m_panel = panel;
    // The new rows are in place before panelChanged goes out, so its handlers already find them.
    follow();
    Q_EMIT panelChanged();
}

void ListPanelModel::perform(const PanelAction& action)
{
    if (GameController* controller = game()) performPanelAction(*controller, action);
}

void ListPanelModel::follow()
{
    GameController* controller = game();
    const TabbedPanel shown = controller != nullptr ? buildPanel(m_panel, *controller) : TabbedPanel{};
    m_subtabs.showSubtabs(shown.subtabs);
    m_list.setSpoken(spoken());
    m_list.showList(shown.list);
    // Comes after showList, since a handler that scrolls to the top needs the new sub-tab's rows.
    if (assignChanged(m_subtab, QString::fromStdString(shown.subtabs.current))) Q_EMIT subtabChanged();
}

} // namespace qm
