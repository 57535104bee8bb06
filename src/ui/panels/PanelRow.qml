import QtQuick
import Quillmoss

// One line of a panel: emoji, label, meta and the value in its colour, with a
// gap under it. Faded rows still take clicks; the click's modifiers go to the
// list, which picks the plain or the Shift action. Enter is a click, Shift+Enter
// a Shift-click; Up and Down go to the list.
Item {
    id: root

    property string emoji: ""
    property string label: ""
    property string meta: ""
    property color metaColour: Theme.faint
    property string value: ""
    property color valueColour: Theme.bright
    property real fade: 1
    property string tip: ""
    // What a screen reader says for the row; empty while none listens.
    property string spoken: ""

    signal clicked(int modifiers)
    // Up (-1) or Down (1) from this row.
    signal stepped(int step)

    implicitHeight: 32 + 5

    // Read as a button: what the row shows, its tip as the description.
    Accessible.role: Accessible.Button
    Accessible.name: root.spoken
    Accessible.description: root.tip
    Accessible.focusable: true
    Accessible.onPressAction: root.clicked(Qt.NoModifier)

    Keys.onUpPressed: root.stepped(-1)
    Keys.onDownPressed: root.stepped(1)
    Keys.onReturnPressed: (event) => root.clicked(event.modifiers)
    Keys.onEnterPressed: (event) => root.clicked(event.modifiers)

    Rectangle {
        id: box

        objectName: "rowBox"
        width: root.width
        height: 32
        opacity: root.fade
        color: Qt.alpha(Theme.veil, 0.55)
        border.width: 1
        border.color: Theme.hairline

        Row {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            spacing: 8

            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: 18
                height: 18
                clip: true

                EmojiGlyph {
                    objectName: "emoji"
                    anchors.centerIn: parent
                    // The same height for every emoji, whatever its font says.
                    height: 18
                    text: root.emoji
                    family: Theme.emojiFamily
                    pixelSize: Theme.emojiRow
                }
            }

            GameText {
                objectName: "label"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, parent.width - 18 - metaText.spaceTaken - valueText.width - parent.spacing * 2)
                text: root.label
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.text
                font.pixelSize: Theme.textRow
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize * 1.3
            }

            GameText {
                id: metaText

                // The meta and its gap take room only when there is a meta.
                readonly property real spaceTaken: visible ? width + 8 : 0

                objectName: "meta"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.meta !== ""
                text: root.meta
                color: root.metaColour
                font.pixelSize: Theme.textBody
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize * 1.2
            }

            GameText {
                id: valueText

                objectName: "value"
                anchors.verticalCenter: parent.verticalCenter
                text: root.value
                color: root.valueColour
                font.pixelSize: Theme.textRow
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize * 1.2
            }
        }
    }

    // Over the box, unfaded: a locked row shows where the keys are as clearly.
    FocusRing {
        anchors.fill: box
    }

    MouseArea {
        id: mouse

        objectName: "rowMouse"
        width: box.width
        height: box.height
        hoverEnabled: true
        onClicked: (click) => root.clicked(click.modifiers)
    }

    GameToolTip {
        visible: mouse.containsMouse && root.tip !== ""
        // Laid out only while it can show.
        text: mouse.containsMouse ? root.tip : ""
    }
}
