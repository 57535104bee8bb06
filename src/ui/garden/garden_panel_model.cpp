/*
 * Keeps the garden panel on screen in step with the game and carries clicks back to it. The follow
 * method rebuilds the panel from the game state, hands the rows to the seed and plot lists, and
 * signals only those single values that changed. A click runs its row's action on the controller,
 * while a hover chooses the plot whose tip is kept. Without a controller, actions do nothing and
 * tips are empty.
 */
#include "ui/garden/garden_panel_model.h"

#include "panels/garden_panel.h"
#include "panels/panel_action.h"
#include "panels/plot_grid_keys.h"
#include "ui/assign_changed.h"

#include <utility>

namespace qm {

GardenPanelModel::GardenPanelModel(QObject* parent)
    : SessionAdapter{parent}
{
}

void GardenPanelModel::clickSeed(int row)
{
    // A copy: the click rebuilds the rows it came from.
    if (const SeedButton* seed = m_seeds.at(row)) perform(PanelAction{seed->click});
}

QString GardenPanelModel::clickPlot(int row)
{
    const PlotCell* plot = m_plots.at(row);
    if (plot == nullptr) return {};
    // Read first: the click rebuilds the rows it came from.
    const bool wantsSeed = plot->wantsSeed;
    // After this `plot` may point at a row that is gone, so what follows uses only the row number.
    perform(PanelAction{plot->click});
    if (!wantsSeed) return {};
    // Asked after the click, so the tip describes the plot as the click left it.
    QString tip = tipOf(row);
    Q_EMIT seedWanted(tip);
    return tip;
}

QString GardenPanelModel::tipOf(int row) const
{
    GameController* controller = game();
    // A row that has no plot gets an empty tip and never reaches plotTip.
    if (controller == nullptr || m_plots.at(row) == nullptr) return {};
    const CommandContext& ctx = controller->context();
    return QString::fromStdString(qm::plotTip(ctx.state, row, ctx.clock(), ctx.selectedSeed));
}

int GardenPanelModel::plotAfterArrow(int row, int key) const
{
    // Only a starting value: each case below sets the arrow or returns.
    GridArrow arrow = GridArrow::right;
    switch (key) {
    case Qt::Key_Left: arrow = GridArrow::left; break;
    case Qt::Key_Right: arrow = GridArrow::right; break;
    case Qt::Key_Up: arrow = GridArrow::up; break;
    case Qt::Key_Down: arrow = GridArrow::down; break;
    // A key that is no arrow leaves the row as it was.
    default: return row;
    }
    return static_cast<int>(qm::plotAfterArrow(row, m_plots.rowCount(), kPlotColumns, arrow));
}

void GardenPanelModel::hoverPlot(int row, bool inside)
{
    // Enter and leave may come in either order. Moving from plot 3 to 4, a late leave of 3 finds 4
    // hovered and must not clear it.
    if (inside) {
        m_hoveredPlot = row;
    } else if (m_hoveredPlot == row) {
        m_hoveredPlot = -1;
    }
    followPlotTip();
}

// Runs after a hover and after each rebuild, so the tip under a resting pointer changes with the
// game. With no plot hovered (-1) the text becomes empty.
void GardenPanelModel::followPlotTip()
{
    QString tip;
    if (GameController* controller = game(); controller != nullptr && m_hoveredPlot >= 0) {
        const CommandContext& ctx = controller->context();
        tip = QString::fromStdString(qm::plotTip(ctx.state, m_hoveredPlot, ctx.clock(), ctx.selectedSeed));
    }
    if (assignChanged(m_plotTip, std::move(tip))) Q_EMIT plotTipChanged();
}

void GardenPanelModel::perform(const PanelAction& action)
{
    if (GameController* controller = game()) performPanelAction(*controller, action);
}

void GardenPanelModel::follow()
{
    GameController* controller = game();
    // Without a controller this stays as constructed, and showing it replaces rows left from
    // before.
    GardenPanel panel;
    const bool heard = spoken();
    if (controller != nullptr) {
        const CommandContext& ctx = controller->context();
        panel = buildGardenPanel(ctx.state, ctx.selectedSeed, ctx.clock());
        // Spoken names are written only when they will be heard, which spares the work for each
        // plot otherwise.
        if (heard) {
            for (PlotCell& plot : panel.plots) plot.spoken = plotName(ctx.state, plot.index, ctx.clock());
        }
    }
    m_seeds.setSpoken(heard);
    if (assignChanged(m_stockHeader, QString::fromStdString(panel.stockHeader))) Q_EMIT stockHeaderChanged();
    // An absent text becomes an empty string, so going from none to empty signals nothing.
    if (assignChanged(m_emptyStock, QString::fromStdString(panel.emptyStock.value_or("")))) {
        Q_EMIT emptyStockChanged();
    }
    if (assignChanged(m_rows, static_cast<int>(panel.rows))) Q_EMIT rowsChanged();
    if (assignChanged(m_extraRow, panel.extraRow)) Q_EMIT extraRowChanged();
    m_seeds.show(std::move(panel.seeds));
    m_plots.show(std::move(panel.plots));
    // Comes after the new rows are shown, so a signalled tip goes with the plots now on screen.
    followPlotTip();
}

} // namespace qm
