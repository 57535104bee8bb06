import QtQuick
import Quillmoss

// The garden's left rail: the seeds in stock under their header, one button
// each, or a line saying there is nothing to plant. Up and Down walk the
// seeds; Right asks for the plots.
Item {
    id: stock

    property GardenPanelModel panel
    readonly property real listTop: seedList.y
    // The seed last given the keys.
    property int lastIndex: 0

    // A seed took the keys.
    signal stopFocused(int index, Item stop)
    // Right: on to the plots.
    signal gridWanted()

    function focusAt(index) {
        if (index < 0 || index >= seedList.count || !seedList.visible)
            return false
        seedList.positionViewAtIndex(index, ListView.Contain)
        const seed = seedList.itemAtIndex(index)
        if (seed === null)
            return false
        seed.forceActiveFocus()
        return true
    }

    // Draws the eye: the rail's edge glows twice in the theme's green.
    function beckon() {
        beckoning.restart()
    }

    function enter(last) {
        return focusAt(last ? seedList.count - 1 : 0)
    }

    // The seed now at `index`, or the one before when the last one ran out.
    function focusNear(index) {
        return focusAt(Math.min(index, seedList.count - 1))
    }

    GameText {
        id: header

        text: stock.panel.stockHeader
        color: Theme.header
        font.pixelSize: Theme.textSmall
        font.letterSpacing: 0.4
    }

    ListView {
        id: seedList

        objectName: "seedList"
        y: header.height + 3
        width: stock.width
        height: stock.height - y
        visible: stock.panel.emptyStock === ""
        clip: true
        spacing: 3
        boundsBehavior: Flickable.StopAtBounds
        // The seeds take the arrow keys themselves.
        keyNavigationEnabled: false
        // No current row: a ListView with one grows an invisible highlight
        // towards it, redrawing the window at full rate while it moves.
        currentIndex: -1
        model: stock.panel.seeds

        delegate: SeedButton {
            id: seedButton

            width: ListView.view.width
            panel: stock.panel
            Keys.onUpPressed: stock.focusAt(seedButton.index - 1)
            Keys.onDownPressed: stock.focusAt(seedButton.index + 1)
            Keys.onRightPressed: stock.gridWanted()
            onActiveFocusChanged: {
                if (!activeFocus)
                    return
                seedList.positionViewAtIndex(seedButton.index, ListView.Contain)
                stock.lastIndex = seedButton.index
                stock.stopFocused(seedButton.index, seedButton)
            }
        }
    }

    // In the gap between the rail and the grid.
    ListScrollIndicator {
        objectName: "seedScroll"
        list: seedList
        gap: 3
    }

    Rectangle {
        id: glow

        objectName: "railBeckon"
        anchors.fill: parent
        anchors.margins: -3
        radius: Theme.radiusControl
        color: Qt.alpha(Theme.success, 0.06)
        border.width: 1
        border.color: Qt.alpha(Theme.success, 0.7)
        opacity: 0
        // Nothing to draw at rest.
        visible: opacity > 0

        SequentialAnimation {
            id: beckoning

            loops: 2

            NumberAnimation {
                target: glow
                property: "opacity"
                to: 1
                duration: 180
                easing.type: Easing.OutQuad
            }
            NumberAnimation {
                target: glow
                property: "opacity"
                to: 0
                duration: 420
                easing.type: Easing.InQuad
            }
        }
    }

    GameText {
        objectName: "stockEmpty"
        y: seedList.y
        width: stock.width
        visible: !seedList.visible
        text: stock.panel.emptyStock
        wrapMode: Text.Wrap
        color: Theme.faint
        font.pixelSize: Theme.textRow
    }
}
