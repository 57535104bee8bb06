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

    component StockHeader: GameText {
        color: Theme.header
        font.pixelSize: Theme.textSmall
        font.letterSpacing: 0.4
    }

    component StockRail: Item {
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

        function enter(last) {
            return focusAt(last ? seedList.count - 1 : 0)
        }

        // The seed now at `index`, or the one before when the last one ran out.
        function focusNear(index) {
            return focusAt(Math.min(index, seedList.count - 1))
        }

        StockHeader {
            id: header

            text: stock.panel.stockHeader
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

    component SeedButton: Rectangle {
        id: seed

        required property int index
        required property string seedId
        required property string emoji
        required property string name
        required property double qty
        required property bool selected
        required property string tip
        required property string spoken
        property GardenPanelModel panel

        objectName: "seed-" + seedId
        Accessible.role: Accessible.Button
        Accessible.name: seed.spoken
        Accessible.description: seed.tip
        Accessible.selectable: true
        Accessible.selected: seed.selected
        Accessible.focusable: true
        Accessible.onPressAction: seed.panel.clickSeed(seed.index)
        Keys.onReturnPressed: seed.panel.clickSeed(seed.index)
        Keys.onEnterPressed: seed.panel.clickSeed(seed.index)
        height: 24
        radius: Theme.radiusBox
        color: selected ? Qt.rgba(Theme.success.r, Theme.success.g, Theme.success.b, 0.08)
                        : Qt.rgba(Theme.veil.r, Theme.veil.g, Theme.veil.b, 0.7)
        border.width: 1
        border.color: selected ? Qt.rgba(Theme.success.r, Theme.success.g, Theme.success.b, 0.5) : Theme.hairline

        FocusRing {
            radius: seed.radius
        }

        Row {
            anchors.fill: parent
            anchors.leftMargin: 6
            anchors.rightMargin: 6
            spacing: 5

            EmojiGlyph {
                id: seedEmoji

                anchors.verticalCenter: parent.verticalCenter
                text: seed.emoji
                family: Theme.emojiFamily
                pixelSize: Theme.emojiSeed
            }

            GameText {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - seedEmoji.width - seedQty.width - parent.spacing * 2
                text: seed.name
                elide: Text.ElideRight
                maximumLineCount: 1
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize * 1.2
                color: seed.selected ? Theme.bright : Theme.text
                font.pixelSize: Theme.textBody
            }

            GameText {
                id: seedQty

                anchors.verticalCenter: parent.verticalCenter
                text: "×" + seed.qty
                color: Theme.success
                font.pixelSize: Theme.textBody
            }
        }

        MouseArea {
            id: seedMouse

            anchors.fill: parent
            hoverEnabled: true
            onClicked: seed.panel.clickSeed(seed.index)
        }

        GameToolTip {
            visible: seedMouse.containsMouse
            // Laid out only while it can show.
            text: seedMouse.containsMouse ? seed.tip : ""
        }
    }

    // The short line under a plot's emoji.
    component MetaText: GameText {
        font.pixelSize: Theme.textTiny
        lineHeightMode: Text.FixedHeight
        lineHeight: font.pixelSize
    }

    component PlotGrid: Grid {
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

    component PlotCell: Item {
        id: cell

        required property int index
        required property string number
        required property color numberColour
        required property int kind
        required property string emoji
        required property bool shooing
        required property bool hasBar
        required property double progress
        required property color barColour
        required property string meta
        required property string metaTags
        required property color metaColour
        required property color borderColour
        required property int fill
        required property color fillTop
        required property color fillBottom
        required property int glow
        required property string soilEmoji
        required property bool hasPip
        required property color pipColour
        required property bool pipRing
        required property string spoken
        property GardenPanelModel panel
        readonly property real emojiSize: Theme.emojiPlot

        // What the plot shows is passed in only so the tip is written again when it changes.
        function describe(emoji, meta, kind) {
            return cell.panel.tipOf(cell.index)
        }

        objectName: "plot-" + number
        Accessible.role: Accessible.Button
        Accessible.name: cell.spoken
        // Tips are written for the plot under the pointer, for the plot with
        // the keys, and for every plot while a screen reader listens (again
        // whenever the plot changes).
        Accessible.description: cell.panel.session.screenReader || cell.activeFocus
                                ? cell.describe(cell.emoji, cell.meta, cell.kind)
                                : plotMouse.containsMouse ? cell.panel.plotTip : ""
        Accessible.focusable: true
        Accessible.onPressAction: cell.panel.clickPlot(cell.index)
        Keys.onReturnPressed: cell.panel.clickPlot(cell.index)
        Keys.onEnterPressed: cell.panel.clickPlot(cell.index)
        width: 34
        height: 34

        PlotBackdrop {
            anchors.fill: parent
            anchors.margins: -reach
            radius: Theme.radiusBox
            fill: cell.fill
            fillTop: cell.fillTop
            fillBottom: cell.fillBottom
            glow: cell.glow
        }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radiusBox
            color: "transparent"
            border.width: 1
            border.color: cell.borderColour
        }

        FocusRing {
            radius: Theme.radiusBox
        }

        // The soil of an empty plot, faint and drained, under everything else.
        EmojiGlyph {
            anchors.fill: parent
            visible: cell.kind === PlotListModel.Empty
            text: cell.soilEmoji
            family: Theme.emojiFamily
            pixelSize: Theme.emojiLarge
            drained: true
            scale: 1.15
            opacity: 0.2
        }

        GameText {
            x: 2
            y: 1
            text: cell.number
            color: cell.numberColour
            font.pixelSize: Theme.textMini
            lineHeightMode: Text.FixedHeight
            lineHeight: font.pixelSize
        }

        GameText {
            anchors.centerIn: parent
            visible: cell.kind === PlotListModel.Empty
            text: "·"
            color: Theme.dim
            opacity: 0.45
            font.pixelSize: Theme.textSmall
        }

        Rectangle {
            objectName: "pip"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 2
            width: 5
            height: 5
            radius: width / 2
            visible: cell.hasPip
            color: cell.pipColour
            border.width: cell.pipRing ? 0.5 : 0
            border.color: Qt.rgba(cell.pipColour.r, cell.pipColour.g, cell.pipColour.b, 0.5)
        }

        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 3
            visible: cell.kind !== PlotListModel.Empty

            // While shooing, the emoji sits in a box 1.4 × 1.25 emoji sizes
            // with the hand hanging over its lower right corner.
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: cell.shooing ? cell.emojiSize * 1.4 : cell.emojiSize
                height: cell.shooing ? cell.emojiSize * 1.25 : cell.emojiSize

                EmojiGlyph {
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: cell.emojiSize
                    text: cell.emoji
                    family: Theme.emojiFamily
                    pixelSize: cell.emojiSize
                }

                EmojiGlyph {
                    objectName: "shooHand"
                    x: parent.width + 1 - width
                    y: parent.height + 2 - height
                    height: cell.emojiSize / 2
                    visible: cell.shooing
                    text: "✋"
                    family: Theme.emojiFamily
                    pixelSize: cell.emojiSize / 2
                }
            }

            Item {
                width: 1
                height: 1
                visible: cell.hasBar
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: cell.width * 0.78
                height: 2
                radius: Theme.radiusLine
                visible: cell.hasBar
                color: Qt.rgba(Theme.text.r, Theme.text.g, Theme.text.b, 0.25)

                Rectangle {
                    objectName: "bar"
                    width: parent.width * cell.progress
                    height: parent.height
                    radius: Theme.radiusLine
                    color: cell.barColour
                }
            }

            // The time and the emoji tags after it are two texts: a beat of
            // the clock lays out and draws the digits again, not the emoji.
            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(metaLine.implicitWidth, cell.width)
                height: metaLine.implicitHeight
                visible: cell.meta !== "" || cell.metaTags !== ""
                clip: true

                Row {
                    id: metaLine

                    x: (parent.width - implicitWidth) / 2

                    MetaText {
                        objectName: "meta"
                        text: cell.meta
                        color: cell.metaColour
                    }

                    MetaText {
                        objectName: "metaTags"
                        visible: cell.metaTags !== ""
                        text: cell.metaTags
                        color: cell.metaColour
                    }
                }
            }
        }

        MouseArea {
            id: plotMouse

            anchors.fill: parent
            hoverEnabled: true
            onClicked: cell.panel.clickPlot(cell.index)
            // Only the plot under the pointer has its tip written.
            onContainsMouseChanged: cell.panel.hoverPlot(cell.index, containsMouse)
        }

        // Above the cell, its bottom 18 units over the cell's middle.
        GameToolTip {
            y: cell.height / 2 - 18 - height
            delay: Theme.plotTipDelayMs
            visible: plotMouse.containsMouse
            text: plotMouse.containsMouse ? cell.panel.plotTip : ""
        }
    }
}
