import QtQuick
import Quillmoss

// The customers' backdrop: a warm wall over a dark counter top with a shelf
// line, the cards wrapped across it; a quiet line when nobody waits.
Rectangle {
    id: root

    required property KitchenPanelModel kitchen
    readonly property bool empty: kitchen.emptyStage !== ""

    objectName: "counterStage"
    implicitHeight: empty ? Math.max(56, quiet.implicitHeight + 16 * 2) : Math.max(72, cards.height + 8 + 10)
    radius: 6
    clip: true
    border.width: 1
    border.color: Qt.rgba(0xF2 / 255, 0xCC / 255, 0x60 / 255, 0.18)
    gradient: Gradient {
        GradientStop {
            position: 0
            color: "#E61C160E"
        }
        GradientStop {
            position: 0.55
            color: "#F20C0E10"
        }
        GradientStop {
            position: 0.55
            color: "#12100C"
        }
        GradientStop {
            position: 1
            color: "#12100C"
        }
    }

    Text {
        id: quiet

        objectName: "emptyStage"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        x: 12
        width: root.width - 24
        anchors.verticalCenter: parent.verticalCenter
        visible: root.empty
        text: root.kitchen.emptyStage
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.faint
        font.family: Theme.fontFamily
        font.pixelSize: 11
    }

    // The shelf behind the cards.
    Rectangle {
        objectName: "shelfLine"
        x: 8
        y: Math.round(root.height * 0.54)
        width: root.width - 16
        height: 3
        radius: 2
        visible: !root.empty
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop {
                position: 0
                color: Qt.rgba(0xF2 / 255, 0xCC / 255, 0x60 / 255, 0)
            }
            GradientStop {
                position: 0.5
                color: Qt.rgba(0xF2 / 255, 0xCC / 255, 0x60 / 255, 0.35)
            }
            GradientStop {
                position: 1
                color: Qt.rgba(0xF2 / 255, 0xCC / 255, 0x60 / 255, 0)
            }
        }
    }

    Flow {
        id: cards

        x: 8
        y: 8
        width: root.width - 16
        spacing: 8

        Repeater {
            model: root.kitchen.customers

            delegate: CustomerCard {
                onClicked: root.kitchen.clickCustomer(index)
            }
        }
    }
}
