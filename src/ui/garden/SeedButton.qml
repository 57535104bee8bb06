import QtQuick
import Quillmoss

// One seed in stock: its emoji, name and count. A click (or Return) selects it
// for planting; the tip says what it grows into.
Rectangle {
    id: seed

    required property int index
    required property string seedId
    required property string emoji
    required property string name
    required property double qty
    required property bool selected
    required property string tip
    required property string spoken
    property GardenPanelModel panel

    objectName: "seed-" + seedId
    Accessible.role: Accessible.Button
    Accessible.name: seed.spoken
    Accessible.description: seed.tip
    Accessible.selectable: true
    Accessible.selected: seed.selected
    Accessible.focusable: true
    Accessible.onPressAction: seed.panel.clickSeed(seed.index)
    Keys.onReturnPressed: seed.panel.clickSeed(seed.index)
    Keys.onEnterPressed: seed.panel.clickSeed(seed.index)
    height: 24
    radius: Theme.radiusBox
    color: selected ? Qt.alpha(Theme.success, 0.08)
                    : Qt.alpha(Theme.veil, 0.7)
    border.width: 1
    border.color: selected ? Qt.alpha(Theme.success, 0.5) : Theme.hairline

    FocusRing {
        radius: seed.radius
    }

    Row {
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        spacing: 5

        EmojiGlyph {
            id: seedEmoji

            anchors.verticalCenter: parent.verticalCenter
            text: seed.emoji
            family: Theme.emojiFamily
            pixelSize: Theme.emojiSeed
        }

        GameText {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - seedEmoji.width - seedQty.width - parent.spacing * 2
            text: seed.name
            elide: Text.ElideRight
            maximumLineCount: 1
            lineHeightMode: Text.FixedHeight
            lineHeight: font.pixelSize * 1.2
            color: seed.selected ? Theme.bright : Theme.text
            font.pixelSize: Theme.textBody
        }

        GameText {
            id: seedQty

            anchors.verticalCenter: parent.verticalCenter
            text: "×" + seed.qty
            color: Theme.success
            font.pixelSize: Theme.textBody
        }
    }

    MouseArea {
        id: seedMouse

        anchors.fill: parent
        hoverEnabled: true
        onClicked: seed.panel.clickSeed(seed.index)
    }

    GameToolTip {
        visible: seedMouse.containsMouse
        // Laid out only while it can show.
        text: seedMouse.containsMouse ? seed.tip : ""
    }
}
