import QtQuick
import Quillmoss

// The sub-tabs over a panel, of equal width with gaps of 4; the look of each
// button (accent, fill, label colour) comes from the list.
Item {
    id: root

    property SubtabListModel model
    readonly property int count: repeater.count

    implicitHeight: 24

    Row {
        id: buttons

        anchors.fill: parent
        spacing: 4

        Repeater {
            id: repeater

            model: root.model

            delegate: SubtabButton {
                width: (buttons.width - buttons.spacing * Math.max(0, repeater.count - 1)) / Math.max(1, repeater.count)
                onClicked: root.model.click(index)
            }
        }
    }

    component SubtabButton: Rectangle {
        id: button

        required property int index
        required property string subtabId
        required property string label
        required property bool selected
        required property color borderColour
        required property color fillColour
        required property color labelColour

        signal clicked()

        objectName: "subtab-" + subtabId
        Accessible.role: Accessible.PageTab
        Accessible.name: button.label
        Accessible.selectable: true
        Accessible.selected: button.selected
        Accessible.onPressAction: button.clicked()
        height: 24
        color: fillColour
        border.width: 1
        border.color: borderColour

        Text {
            anchors.centerIn: parent
            text: button.label
            textFormat: Text.PlainText
            color: button.labelColour
            font.family: Theme.fontFamily
            font.pixelSize: 10
            lineHeightMode: Text.FixedHeight
            lineHeight: font.pixelSize * 1.2
        }

        TapHandler {
            onTapped: button.clicked()
        }
    }
}
