import QtQuick
import QtQuick.Controls.Basic
import Quillmoss

// The game's hover tip: dark, small, bright text; shown after the theme's
// delay and kept for six seconds.
ToolTip {
    id: root

    delay: Theme.tipDelayMs
    timeout: Theme.tipTimeoutMs
    leftPadding: 8
    rightPadding: 8
    topPadding: 6
    bottomPadding: 6

    contentItem: Text {
        text: root.text
        textFormat: Text.PlainText
        color: Theme.bright
        font.family: Theme.fontFamily
        font.pixelSize: 10
        lineHeight: 1.45
    }

    background: Item {
        // A soft shadow a little below the tip.
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: 4
            anchors.bottomMargin: -4
            radius: 7
            color: "#40000000"
        }
        Rectangle {
            anchors.fill: parent
            radius: 5
            color: Theme.tooltipFill
            border.width: 1
            border.color: Theme.outline
        }
    }
}
