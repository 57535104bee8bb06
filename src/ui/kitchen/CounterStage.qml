import QtQuick
import Quillmoss

// The customers' backdrop: a warm wall over a dark counter top with a shelf
// line, the cards wrapped across it; a quiet line when nobody waits.
Rectangle {
    id: root

    required property KitchenPanelModel kitchen
    readonly property bool empty: kitchen.emptyStage !== ""

    // A customer took the keys.
    signal stopFocused(int index, Item stop)
    // Up or Left (-1), Down or Right (1) past the first or the last customer.
    signal leaving(int step)

    function focusAt(index) {
        const card = cardRepeater.itemAt(index)
        if (card === null)
            return false
        card.forceActiveFocus()
        return true
    }

    function enter(last) {
        return focusAt(last ? cardRepeater.count - 1 : 0)
    }

    // The customer now at `index`, or the one before when the last one left.
    function focusNear(index) {
        return focusAt(Math.min(index, cardRepeater.count - 1))
    }

    objectName: "counterStage"
    implicitHeight: empty ? Math.max(56, quiet.implicitHeight + 16 * 2) : Math.max(72, cards.height + 8 + 10)
    radius: Theme.radiusPane
    clip: true
    border.width: 1
    border.color: Qt.alpha(Theme.warning, 0.18)
    gradient: Gradient {
        GradientStop {
            position: 0
            color: Theme.stageTop
        }
        GradientStop {
            position: 0.55
            color: Theme.stageMiddle
        }
        GradientStop {
            position: 0.55
            color: Theme.stageFloor
        }
        GradientStop {
            position: 1
            color: Theme.stageFloor
        }
    }

    GameText {
        id: quiet

        objectName: "emptyStage"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        x: 12
        width: root.width - 24
        anchors.verticalCenter: parent.verticalCenter
        visible: root.empty
        text: root.kitchen.emptyStage
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.faint
        font.pixelSize: Theme.textRow
    }

    // The shelf behind the cards.
    Rectangle {
        objectName: "shelfLine"
        x: 8
        y: Math.round(root.height * 0.54)
        width: root.width - 16
        height: 3
        radius: Theme.radiusSmall
        visible: !root.empty
        gradient: Gradient {
            orientation: Gradient.Horizontal

            GradientStop {
                position: 0
                color: Qt.alpha(Theme.warning, 0)
            }
            GradientStop {
                position: 0.5
                color: Qt.alpha(Theme.warning, 0.35)
            }
            GradientStop {
                position: 1
                color: Qt.alpha(Theme.warning, 0)
            }
        }
    }

    Flow {
        id: cards

        x: 8
        y: 8
        width: root.width - 16
        spacing: 8

        Repeater {
            id: cardRepeater

            model: root.kitchen.customers

            delegate: CustomerCard {
                id: card

                onClicked: root.kitchen.clickCustomer(card.index)
                onStepped: (by) => {
                    if (!root.focusAt(card.index + by))
                        root.leaving(by)
                }
                onActiveFocusChanged: {
                    if (activeFocus)
                        root.stopFocused(card.index, card)
                }
            }
        }
    }
}
