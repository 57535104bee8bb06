import QtQuick
import Quillmoss

// The line a panel shows where a list has nothing in it.
Item {
    id: root

    property string text: ""

    implicitHeight: line.implicitHeight + 8 * 2

    Accessible.role: Accessible.StaticText
    Accessible.name: root.text

    GameText {
        id: line

        objectName: "emptyText"
        x: 8
        y: 8
        width: root.width - 16
        text: root.text
        wrapMode: Text.Wrap
        color: Theme.faint
        font.pixelSize: Theme.textRow
    }
}
