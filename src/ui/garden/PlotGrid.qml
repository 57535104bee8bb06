import QtQuick
import Quillmoss

// The field: a plot cell per plot, in rows of the garden's columns. The
// arrows walk the plots as the garden says; Left from the first column asks
// for the seeds.
Grid {
    id: grid

    property GardenPanelModel panel
    // The plot last given the keys.
    property int lastIndex: 0

    // A plot took the keys.
    signal stopFocused(int index, Item stop)
    // Left from the first column: back to the seeds.
    signal railWanted()

    function focusAt(index) {
        const plot = plots.itemAt(index)
        if (plot === null)
            return false
        plot.forceActiveFocus()
        return true
    }

    function enter(last) {
        return focusAt(last ? plots.count - 1 : 0)
    }

    function focusNear(index) {
        return focusAt(Math.min(index, plots.count - 1))
    }

    // An arrow key on plot `index`: the garden says where it goes.
    function arrow(index, key) {
        const to = grid.panel.plotAfterArrow(index, key)
        if (to < 0)
            grid.railWanted()
        else
            focusAt(to)
    }

    objectName: "plotGrid"
    columns: grid.panel.columns
    spacing: 3

    Repeater {
        id: plots

        model: grid.panel.plots

        delegate: PlotCell {
            id: plot

            panel: grid.panel
            Keys.onLeftPressed: grid.arrow(plot.index, Qt.Key_Left)
            Keys.onRightPressed: grid.arrow(plot.index, Qt.Key_Right)
            Keys.onUpPressed: grid.arrow(plot.index, Qt.Key_Up)
            Keys.onDownPressed: grid.arrow(plot.index, Qt.Key_Down)
            onActiveFocusChanged: {
                if (!activeFocus)
                    return
                grid.lastIndex = plot.index
                grid.stopFocused(plot.index, plot)
            }
        }
    }
}
