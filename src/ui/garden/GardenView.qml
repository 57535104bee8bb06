import QtQuick
import Quillmoss

// The garden panel: the seeds in stock on the left, the field's plots on the
// right. Everything shown and every click comes from GardenPanelModel. The
// keys walk the rail up and down and the grid in both directions; Right
// leaves the rail for the grid, Left from the grid's first column comes back.
PanelView {
    id: root

    keys.groups: [rail, grid]

    GardenPanelModel {
        id: panel

        session: root.session
        // A click on an empty plot with no seed chosen: the rail shows where
        // to choose one, and a screen reader hears the plot's tip.
        onSeedWanted: (tip) => {
            rail.beckon()
            announcer.say(tip)
        }
    }

    Announcer {
        id: announcer

        objectName: "gardenAnnouncer"
    }

    StockRail {
        id: rail

        width: 108
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        panel: panel
        onStopFocused: (index, stop) => root.keys.note(rail, index, stop)
        onGridWanted: grid.focusNear(grid.lastIndex)
    }

    Item {
        anchors.left: rail.right
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        PlotGrid {
            id: grid

            anchors.right: parent.right
            // Three rows sit in the middle; with the fourth the grid starts
            // level with the first seed button.
            anchors.verticalCenter: panel.extraRow ? undefined : parent.verticalCenter
            anchors.top: panel.extraRow ? parent.top : undefined
            anchors.topMargin: rail.listTop
            panel: panel
            onStopFocused: (index, stop) => root.keys.note(grid, index, stop)
            onRailWanted: rail.focusNear(rail.lastIndex)
        }
    }
}
