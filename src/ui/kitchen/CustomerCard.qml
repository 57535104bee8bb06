import QtQuick
import Quillmoss

// One customer: face and name, the dish wanted in a speech bubble, the pay
// and the wait, and the patience left. A click (or Enter) serves them; the
// arrows go to the counter.
Rectangle {
    id: root

    required property int index
    required property string face
    required property string name
    required property string dishEmoji
    required property string dish
    required property string quantity
    required property string wanted
    required property string pay
    required property real patience
    required property color edge
    required property string statusWords
    required property string statusTime
    required property string status
    required property string spoken

    signal clicked()
    // Up or Left (-1), Down or Right (1) from this customer.
    signal stepped(int step)

    objectName: "customer-" + index
    Accessible.role: Accessible.Button
    Accessible.name: root.spoken
    Accessible.focusable: true
    Accessible.onPressAction: root.clicked()
    Keys.onUpPressed: root.stepped(-1)
    Keys.onLeftPressed: root.stepped(-1)
    Keys.onDownPressed: root.stepped(1)
    Keys.onRightPressed: root.stepped(1)
    Keys.onReturnPressed: root.clicked()
    Keys.onEnterPressed: root.clicked()
    width: 148
    height: content.height + 6 + 7
    radius: Theme.radiusCard
    clip: true
    color: Theme.cardFill
    border.width: 1
    border.color: root.edge

    Column {
        id: content

        x: 7
        y: 6
        width: root.width - 14

        Row {
            spacing: 6
            width: parent.width

            EmojiGlyph {
                width: 24
                anchors.verticalCenter: parent.verticalCenter
                text: root.face
                family: Theme.emojiFamily
                pixelSize: Theme.emojiLarge
            }

            GameText {
                objectName: "customerName"
                width: parent.width - 24 - parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: root.name
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.bright
                font.pixelSize: Theme.textRow
                font.weight: Font.DemiBold
                font.letterSpacing: 0.2
            }
        }

        Item {
            width: 1
            height: 4
        }

        // The speech bubble, its lower left corner nearly square like a tail.
        // Its colours are opaque, so the square corner can lie over the round one.
        Item {
            width: parent.width
            height: bubbleRow.height + 4 * 2

            Rectangle {
                anchors.fill: parent
                radius: Theme.radiusPane
                color: Theme.bubbleFill
                border.width: 1
                border.color: Theme.bubbleEdge
            }
            Rectangle {
                y: parent.height - 8
                width: 8
                height: 8
                radius: Theme.radiusSmall
                color: Theme.bubbleFill
                border.width: 1
                border.color: Theme.bubbleEdge
            }
            // Covers the inner edges of the square corner.
            Rectangle {
                x: 1
                y: parent.height - 9
                width: 8
                height: 8
                color: Theme.bubbleFill
            }

            Row {
                id: bubbleRow

                x: 6
                y: 4
                width: parent.width - 12
                spacing: 5

                EmojiGlyph {
                    id: dishIcon

                    anchors.verticalCenter: parent.verticalCenter
                    text: root.dishEmoji
                    family: Theme.emojiFamily
                    pixelSize: Theme.emojiDish
                }

                // Only the name gives way to a narrow card; the count stays whole after it.
                Row {
                    anchors.verticalCenter: parent.verticalCenter

                    GameText {
                        objectName: "customerDish"
                        width: Math.min(implicitWidth, bubbleRow.width - dishIcon.width - bubbleRow.spacing - quantity.width)
                        text: root.dish
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: Theme.dishText
                        font.pixelSize: Theme.textRow
                    }

                    GameText {
                        id: quantity

                        objectName: "customerQuantity"
                        text: root.quantity
                        color: Theme.dishText
                        font.pixelSize: Theme.textRow
                    }
                }
            }
        }

        Item {
            width: 1
            height: 5
        }

        Item {
            id: payLine

            width: parent.width
            height: Math.max(payText.height, statusText.height)

            GameText {
                id: payText

                objectName: "customerPay"
                text: root.pay
                color: Theme.success
                font.pixelSize: Theme.textSmall
                font.weight: Font.DemiBold
            }

            // Right-aligned; the words give way to the pay, the time never does.
            Row {
                id: statusText

                anchors.right: parent.right
                spacing: statusWords.truncated ? 2 : 0

                GameText {
                    id: statusWords

                    objectName: "customerStatusWords"
                    width: Math.min(implicitWidth, payLine.width - payText.width - 6 - 2 - statusTime.width)
                    text: root.statusWords
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: Theme.text
                    font.pixelSize: Theme.textSmall
                }

                GameText {
                    id: statusTime

                    objectName: "customerStatusTime"
                    text: root.statusTime
                    color: Theme.text
                    font.pixelSize: Theme.textSmall
                }
            }
        }

        Item {
            width: 1
            height: 3
        }

        // Patience: the green-to-red bar squeezed to what is left.
        Rectangle {
            width: parent.width
            height: 3
            radius: Theme.radiusSmall
            color: Theme.barTrack

            Rectangle {
                objectName: "patienceBar"
                width: parent.width * Math.max(0, Math.min(1, root.patience))
                height: parent.height
                radius: parent.radius
                gradient: Gradient {
                    orientation: Gradient.Horizontal

                    GradientStop {
                        position: 0
                        color: Theme.success
                    }
                    GradientStop {
                        position: 0.5
                        color: Theme.warning
                    }
                    GradientStop {
                        position: 1
                        color: Theme.error
                    }
                }
            }
        }
    }

    // A ring that spreads from the press and fades.
    Rectangle {
        id: ripple

        width: 0
        height: width
        radius: width / 2
        opacity: 0
        color: Qt.alpha(Theme.bright, 0.18)

        ParallelAnimation {
            id: spread

            NumberAnimation {
                target: ripple
                property: "width"
                from: 0
                to: root.width * 2
                duration: 200
            }
            NumberAnimation {
                target: ripple
                property: "opacity"
                from: 1
                to: 0
                duration: 200
            }
        }
    }

    FocusRing {
        radius: root.radius
    }

    MouseArea {
        objectName: "customerMouse"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onPressed: (press) => {
            const centreX = press.x
            const centreY = press.y
            ripple.x = Qt.binding(() => centreX - ripple.width / 2)
            ripple.y = Qt.binding(() => centreY - ripple.height / 2)
            spread.restart()
        }
        onClicked: root.clicked()
    }
}
