import QtQuick
import Quillmoss

// The game's root screen. For now it lists the terminal log so the window can
// be watched while the shell (title bar, terminal pane, command field, panels)
// is built; the shell takes this list's place.
Rectangle {
    id: root

    required property GameSession session

    color: "#0F1216"

    ListView {
        id: logList

        objectName: "logList"
        anchors.fill: parent
        anchors.margins: 12
        clip: true
        model: root.session.logLines

        delegate: Text {
            required property string modelData

            width: ListView.view.width
            text: modelData
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "#8B949E"
            font.family: "JetBrains Mono"
            font.pixelSize: 12
        }
    }
}
