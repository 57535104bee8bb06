import QtQuick
import Quillmoss

// The field over the pane as the expanded window holds them; folding takes
// both away, as the shell does.
Rectangle {
    id: root

    required property GameSession session
    property bool expanded: true
    property real paneHeight: 300

    width: 520
    height: 540
    color: Theme.background

    Loader {
        objectName: "body"
        anchors.fill: parent
        active: root.expanded

        sourceComponent: Item {
            CommandField {
                id: field

                objectName: "commandField"
                x: 8
                y: 6
                width: 504
                session: root.session
            }

            TerminalPane {
                objectName: "terminalPane"
                x: 8
                y: field.y + field.height + 5
                width: 504
                height: root.paneHeight
                session: root.session
            }
        }
    }
}
