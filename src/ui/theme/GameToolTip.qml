import QtQuick
import Quillmoss

// The game's hover tip: dark, small, bright text; shown after the theme's
// delay and kept for six seconds. Set `visible` while the pointer rests on the
// owner. The tip itself draws nothing: its bubble is made only when due, on
// top of the whole window, so no list clips it and the many idle tips of the
// plots and buttons cost next to nothing. Place it like any child of the
// owner (x, y; its size is the bubble's); by default it is centred above.
// Where that leaves no room the bubble goes below, or beside the owner.
Item {
    id: root

    property string text: ""
    property int delay: Theme.tipDelayMs
    property int timeout: Theme.tipTimeoutMs
    // The bubble while it is on screen, else null; set by the tip itself.
    property Item bubble: null
    readonly property bool shown: bubble !== null
    readonly property bool wanted: visible && text !== ""

    objectName: "gameToolTip"
    x: parent ? (parent.width - width) / 2 : 0
    y: -height - 3
    width: bubble ? bubble.implicitWidth : 0
    height: bubble ? bubble.implicitHeight : 0

    onWantedChanged: wanted ? delayTimer.restart() : hide()
    onXChanged: place()
    onYChanged: place()
    onWidthChanged: place()
    onHeightChanged: place()
    Component.onCompleted: if (wanted) delayTimer.start()
    Component.onDestruction: hide()

    function show() {
        const layer = root.Window.contentItem
        if (!layer || bubble) return
        bubble = bubbleComponent.createObject(layer)
        place()
        timeoutTimer.restart()
    }

    function hide() {
        delayTimer.stop()
        timeoutTimer.stop()
        if (!bubble) return
        bubble.destroy()
        bubble = null
    }

    // Where the owner puts the tip, in the window, scaled as the owner is;
    // moved where it fits when that place would leave the window.
    function place() {
        const owner = root.parent
        if (!bubble || !owner) return
        const layer = bubble.parent
        const origin = owner.mapToItem(layer, 0, 0)
        const unit = owner.mapToItem(layer, 1, 1)
        const sx = unit.x - origin.x
        const sy = unit.y - origin.y
        const spot = TipPlacement.place(Qt.rect(origin.x, origin.y, owner.width * sx, owner.height * sy),
                                        Qt.rect(origin.x + x * sx, origin.y + y * sy, width * sx, height * sy),
                                        Qt.size(layer.width, layer.height), 6 * sy)
        bubble.x = spot.x
        bubble.y = spot.y
        bubble.sx = sx
        bubble.sy = sy
    }

    Timer {
        id: delayTimer

        interval: root.delay
        onTriggered: root.show()
    }

    Timer {
        id: timeoutTimer

        interval: root.timeout
        onTriggered: root.hide()
    }

    Component {
        id: bubbleComponent

        Item {
            id: frame

            property real sx: 1
            property real sy: 1

            objectName: "gameTipBubble"
            z: 1000
            implicitWidth: label.implicitWidth + 16
            implicitHeight: label.implicitHeight + 12
            width: implicitWidth
            height: implicitHeight
            transform: Scale {
                xScale: frame.sx
                yScale: frame.sy
            }

            // A soft shadow a little below the tip.
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 4
                anchors.bottomMargin: -4
                radius: Theme.radiusShadow
                color: Theme.tipShadow
            }

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusControl
                color: Theme.tooltipFill
                border.width: 1
                border.color: Theme.outline
            }

            GameText {
                id: label

                objectName: "gameTipText"
                x: 8
                y: 6
                text: root.text
                color: Theme.bright
                font.pixelSize: Theme.textBody
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize * 1.45
            }
        }
    }
}
