import QtQuick

// 41 lines of the game's monospaced text on its background; the program
// changes the first line once a second, nothing else ever moves.
Rectangle {
    id: root

    color: "#0F1216"

    Column {
        x: 10
        y: 3

        Text {
            objectName: "uptime"
            color: "#7EE787"
            font.family: "JetBrains Mono"
            font.pixelSize: 10
            lineHeight: 13
            lineHeightMode: Text.FixedHeight
            text: "uptime 0 s"
        }

        Repeater {
            model: 40

            Text {
                required property int index

                color: "#C9D1D9"
                font.family: "JetBrains Mono"
                font.pixelSize: 10
                lineHeight: 13
                lineHeightMode: Text.FixedHeight
                text: "pid " + (4100 + index) + "  quillmoss-worker  sleeping  0.0 %  12.4 MB  job " + index
            }
        }
    }
}
