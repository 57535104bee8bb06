import QtQuick
import Quillmoss

// A section title over a panel's rows, in capitals as the list gives it.
Item {
    id: root

    property string text: ""

    // One line of its size times its factor: the glyphs may reach a unit into
    // the gap below, the rows under it do not move down for them.
    implicitHeight: title.lineHeight + 6 + 2

    Accessible.role: Accessible.Heading
    Accessible.name: root.text

    GameText {
        id: title

        objectName: "sectionText"
        x: 4
        y: 6
        width: root.width - 8
        text: root.text
        elide: Text.ElideRight
        maximumLineCount: 1
        color: Theme.header
        font.pixelSize: Theme.textSmall
        font.letterSpacing: 0.5
        lineHeightMode: Text.FixedHeight
        lineHeight: font.pixelSize * 1.2
    }
}
