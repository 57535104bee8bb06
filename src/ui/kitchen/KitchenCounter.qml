import QtQuick
import Quillmoss

// The counter tab: the customers on their stage, the counter's status, then
// the finished dishes as chips, wanted ones in green.
Flickable {
    id: root

    required property KitchenPanelModel kitchen

    objectName: "counterList"
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    contentWidth: width
    contentHeight: column.height

    Column {
        id: column

        width: root.width

        CounterStage {
            width: parent.width
            kitchen: root.kitchen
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

                    objectName: "chip-" + emoji
                    Accessible.role: Accessible.StaticText
                    Accessible.name: emoji + count
                    width: chip.implicitWidth + 16
                    height: chip.implicitHeight + 4
                    radius: 10
                    color: Qt.rgba(0x0A / 255, 0x0C / 255, 0x0F / 255, 0.6)
                    border.width: 1
                    border.color: edge

                    Text {
                        id: chip

                        objectName: "chipText"
                        anchors.centerIn: parent
                        text: parent.emoji + parent.count
                        textFormat: Text.PlainText
                        color: parent.textColour
                        font.family: Theme.fontFamily
                        font.pixelSize: 10
                        lineHeightMode: Text.FixedHeight
                        lineHeight: font.pixelSize * 1.35
                    }
                }
            }
        }
    }
}
