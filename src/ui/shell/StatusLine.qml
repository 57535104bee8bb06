import QtQuick
import Quillmoss

// The status line: coloured pieces on one line. Text cannot cut styled text
// with an ellipsis, so the row is clipped and an ellipsis covers its end
// whenever it is wider than the room it has.
Item {
    id: root

    required property StatusLineModel spans
    readonly property bool cut: pieces.implicitWidth > width

    implicitHeight: pieces.implicitHeight
    clip: true

    Row {
        id: pieces

        Repeater {
            model: root.spans

            delegate: Text {
                required property string piece
                required property color colour
                required property bool medium

                text: piece
                textFormat: Text.PlainText
                color: colour
                font.family: Theme.fontFamily
                font.pixelSize: 10
                font.weight: medium ? Font.Medium : Font.Normal
            }
        }
    }

    Text {
        objectName: "statusEllipsis"
        visible: root.cut
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        leftPadding: 2
        text: "…"
        color: Theme.faint
        font.family: Theme.fontFamily
        font.pixelSize: 10

        Rectangle {
            z: -1
            anchors.fill: parent
            color: Theme.background
        }
    }
}
