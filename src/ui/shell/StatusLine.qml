import QtQuick
import Quillmoss

// The status line: coloured pieces on one line. Text cannot cut styled text
// with an ellipsis, so the row is clipped and an ellipsis covers its end
// whenever it is wider than the room it has; hovering the line shows all of
// it in a tip. For a screen reader it is the status bar, named with all of
// it in words, and holds the note through which the game's news is spoken.
Item {
    id: root

    required property StatusLineModel spans
    required property GameSession session
    readonly property bool cut: pieces.implicitWidth > width

    // Speaks the whole status line to a listening screen reader.
    function sayAll() {
        announcer.say(spans.said)
    }

    implicitHeight: pieces.implicitHeight
    clip: true
    Accessible.role: Accessible.StatusBar
    Accessible.name: spans.said

    Announcer {
        id: announcer

        objectName: "announcer"
        Accessible.role: Accessible.Notification
    }

    NewsReader {
        session: root.session
        announcer: announcer
    }

    HoverHandler {
        id: hover
    }

    GameToolTip {
        text: root.spans.tip
        visible: hover.hovered
    }

    Row {
        id: pieces

        Repeater {
            model: root.spans

            delegate: Item {
                id: spanPiece

                required property string piece
                required property color colour
                required property bool medium
                required property bool emoji

                // A colour emoji fills its whole advance: keep the number after it apart.
                implicitWidth: emoji ? glyph.implicitWidth + 2 : label.implicitWidth
                implicitHeight: Math.max(label.implicitHeight, glyph.implicitHeight)

                GameText {
                    id: label

                    text: spanPiece.emoji ? "" : spanPiece.piece
                    color: spanPiece.colour
                    font.pixelSize: Theme.textBody
                    font.weight: spanPiece.medium ? Font.Medium : Font.Normal
                }

                EmojiGlyph {
                    id: glyph

                    text: spanPiece.emoji ? spanPiece.piece : ""
                    family: Theme.fontFamily
                    pixelSize: Theme.textBody
                }
            }
        }
    }

    GameText {
        objectName: "statusEllipsis"
        visible: root.cut
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        leftPadding: 2
        text: "…"
        color: Theme.faint
        font.pixelSize: Theme.textBody

        Rectangle {
            z: -1
            anchors.fill: parent
            color: Theme.background
        }
    }
}
