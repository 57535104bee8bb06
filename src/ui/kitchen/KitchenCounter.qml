import QtQuick
import Quillmoss

// The counter tab: the customers on their stage, the counter's status, then
// the finished dishes as chips, wanted ones in green. The keys walk the
// customers; the chips only read.
Flickable {
    id: root

    required property KitchenPanelModel kitchen
    // The groups of stops in reading order: the customers.
    readonly property var groups: [stage]

    // A customer took the keys.
    signal noted(Item group, int index, Item stop)
    // Up or Down past the first or the last customer.
    signal leftGroup(Item group, int step)

    // Scrolls the tab just enough to show `item` whole.
    function reveal(item) {
        const top = item.mapToItem(column, 0, 0).y
        if (top < contentY)
            contentY = top
        else if (top + item.height > contentY + height)
            contentY = Math.min(top + item.height - height, Math.max(0, contentHeight - height))
    }

    objectName: "counterList"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: width
    contentHeight: column.height

    Column {
        id: column

        width: root.width

        CounterStage {
            id: stage

            width: parent.width
            kitchen: root.kitchen
            onStopFocused: (index, stop) => {
                root.reveal(stop)
                root.noted(stage, index, stop)
            }
            onLeaving: (step) => root.leftGroup(stage, step)
        }

        Item {
            width: 1
            height: 4
        }

        PanelEmpty {
            objectName: "block-status"
            width: parent.width
            text: root.kitchen.status
        }

        PanelSection {
            objectName: "block-ready"
            width: parent.width
            text: root.kitchen.readyTitle
        }

        PanelEmpty {
            objectName: "block-pantryEmpty"
            width: parent.width
            visible: root.kitchen.pantryEmpty !== ""
            text: root.kitchen.pantryEmpty
        }

        Flow {
            objectName: "pantry"
            width: parent.width
            spacing: 4

            Repeater {
                model: root.kitchen.pantry

                delegate: Rectangle {
                    required property string emoji
                    required property string count
                    required property color edge
                    required property color textColour
                    required property string spoken

                    objectName: "chip-" + emoji
                    Accessible.role: Accessible.StaticText
                    Accessible.name: spoken
                    width: chip.implicitWidth + 16
                    height: chip.implicitHeight + 4
                    radius: Theme.radiusChip
                    color: Qt.alpha(Theme.veil, 0.6)
                    border.width: 1
                    border.color: edge

                    GameText {
                        id: chip

                        objectName: "chipText"
                        anchors.centerIn: parent
                        text: parent.emoji + parent.count
                        color: parent.textColour
                        font.pixelSize: Theme.textBody
                        lineHeightMode: Text.FixedHeight
                        lineHeight: font.pixelSize * 1.35
                    }
                }
            }
        }
    }
}
