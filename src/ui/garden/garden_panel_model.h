#pragma once

#include "ui/garden/plot_list_model.h"
#include "ui/garden/seed_list_model.h"
#include "ui/session_adapter.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qm {

inline constexpr int kPlotColumns = 8;

// The garden panel for the screen: the stock rail's seed buttons and the
// field's plots, rebuilt at every notification of the game and handed on as
// changes only. Clicks on a seed or a plot go back to the controller.
class GardenPanelModel : public qm::SessionAdapter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString stockHeader READ stockHeader NOTIFY stockHeaderChanged)
    // Shown in the rail instead of buttons; empty while there is something to plant.
    Q_PROPERTY(QString emptyStock READ emptyStock NOTIFY emptyStockChanged)
    Q_PROPERTY(int rows READ rows NOTIFY rowsChanged)
    // Plots to a row of the grid.
    Q_PROPERTY(int columns READ columns CONSTANT)
    Q_PROPERTY(bool extraRow READ extraRow NOTIFY extraRowChanged)
    Q_PROPERTY(qm::SeedListModel* seeds READ seeds CONSTANT)
    Q_PROPERTY(qm::PlotListModel* plots READ plots CONSTANT)
    // The tip of the plot under the pointer, kept up to date; empty when none is.
    Q_PROPERTY(QString plotTip READ plotTip NOTIFY plotTipChanged)

public:
    explicit GardenPanelModel(QObject* parent = nullptr);

    [[nodiscard]] QString stockHeader() const { return m_stockHeader; }
    [[nodiscard]] QString emptyStock() const { return m_emptyStock; }
    [[nodiscard]] int rows() const { return m_rows; }
    [[nodiscard]] int columns() const { return kPlotColumns; }
    [[nodiscard]] bool extraRow() const { return m_extraRow; }
    [[nodiscard]] SeedListModel* seeds() { return &m_seeds; }
    [[nodiscard]] PlotListModel* plots() { return &m_plots; }
    [[nodiscard]] QString plotTip() const { return m_plotTip; }

    Q_INVOKABLE void clickSeed(int row);
    // Does what plot `row` asks. A click that plants nothing (no seed chosen)
    // answers the plot's tip to show where it was made, and the rail is
    // pointed out (seedWanted); any other click answers nothing.
    Q_INVOKABLE QString clickPlot(int row);
    // The pointer came onto (inside) or left plot `row`. Only that plot's tip
    // is written, at each notification while it stays.
    Q_INVOKABLE void hoverPlot(int row, bool inside);
    // The tip of plot `row`, written when asked (for screen readers).
    Q_INVOKABLE QString tipOf(int row) const;
    // The plot the arrow `key` (Qt.Key_Left …) takes the keyboard to from
    // plot `row`: another plot, the same one at an edge, or -1 for the seed rail.
    Q_INVOKABLE int plotAfterArrow(int row, int key) const;

Q_SIGNALS:
    void stockHeaderChanged();
    void emptyStockChanged();
    void rowsChanged();
    void extraRowChanged();
    void plotTipChanged();
    // A click on an empty plot found no seed chosen: draw the eye to the rail, say `tip`.
    void seedWanted(const QString& tip);

private:
    void follow() override;
    void perform(const PanelAction& action);
    void followPlotTip();

    SeedListModel m_seeds{};
    PlotListModel m_plots{};
    QString m_stockHeader{};
    QString m_emptyStock{};
    int m_rows{0};
    bool m_extraRow{false};
    int m_hoveredPlot{-1};
    QString m_plotTip{};
};

} // namespace qm
