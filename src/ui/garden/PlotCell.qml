import QtQuick
import Quillmoss

// One plot of the field: its number, what grows there with its bar and
// time, the soil of an empty plot, its mood pip, and the tip under the
// pointer. A click (or Return) does what the selected seed or the plot asks.
Item {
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

    // The short line under a plot's emoji.
    component MetaText: GameText {
        font.pixelSize: Theme.textTiny
        lineHeightMode: Text.FixedHeight
        lineHeight: font.pixelSize
    }

    // What the plot shows is passed in only so the tip is written again when it changes.
    function describe(emoji, meta, kind) {
        return cell.panel.tipOf(cell.index)
    }

    // A click at (x, y) in the plot; one that plants nothing shows the tip right there.
    function click(x, y) {
        const tip = cell.panel.clickPlot(cell.index)
        if (tip === "")
            return
        clickTip.at = Qt.point(x, y)
        clickTip.hide()
        clickTip.text = tip
        clickTip.show()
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
    Accessible.onPressAction: cell.click(cell.width / 2, cell.height / 2)
    Keys.onReturnPressed: cell.click(cell.width / 2, cell.height / 2)
    Keys.onEnterPressed: cell.click(cell.width / 2, cell.height / 2)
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

    RoundMark {
        objectName: "pip"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 2
        width: 5
        height: 5
        visible: cell.hasPip
        color: cell.pipColour
        ringColor: cell.pipRing ? Qt.alpha(cell.pipColour, 0.5) : "transparent"
        ringWidth: 0.5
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
            color: Qt.alpha(Theme.text, 0.25)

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
        onClicked: (mouse) => cell.click(mouse.x, mouse.y)
        // Only the plot under the pointer has its tip written.
        onContainsMouseChanged: {
            cell.panel.hoverPlot(cell.index, containsMouse)
            if (!containsMouse)
                clickTip.text = ""
        }
    }

    // Above the cell, its bottom 18 units over the cell's middle.
    GameToolTip {
        y: cell.height / 2 - 18 - height
        delay: Theme.plotTipDelayMs
        visible: plotMouse.containsMouse && !clickTip.shown
        text: plotMouse.containsMouse ? cell.panel.plotTip : ""
    }

    // The same tip at once, just above the point of a click that planted nothing.
    GameToolTip {
        id: clickTip

        property point at: Qt.point(0, 0)

        objectName: "clickTip"
        x: at.x - width / 2
        y: at.y - 4 - height
        delay: 0
    }
}
