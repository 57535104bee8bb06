import QtQuick
import Quillmoss

// The sub-tabs over a panel, of equal width with gaps of 4; the look of each
// button (accent, fill, label colour) comes from the list. The arrows walk
// them in reading order and go on to the panel past either end; Enter opens one.
Item {
    id: root

    property SubtabListModel model
    readonly property int count: repeater.count

    // A sub-tab took the keys.
    signal stopFocused(int index, Item stop)
    // Up or Left (-1), Down or Right (1) past the first or the last sub-tab.
    signal leaving(int step)

    function focusAt(index) {
        const button = repeater.itemAt(index)
        if (button === null)
            return false
        button.forceActiveFocus()
        return true
    }

    function enter(last) {
        return focusAt(last ? count - 1 : 0)
    }

    function focusNear(index) {
        return focusAt(Math.min(index, count - 1))
    }

    function step(from, by) {
        if (!focusAt(from + by))
            root.leaving(by)
    }

    implicitHeight: 24

    Row {
        id: buttons

        anchors.fill: parent
        spacing: 4

        Repeater {
            id: repeater

            model: root.model

            delegate: SubtabButton {
                id: subtab

                width: (buttons.width - buttons.spacing * Math.max(0, repeater.count - 1)) / Math.max(1, repeater.count)
                onClicked: root.model.click(subtab.index)
                onActiveFocusChanged: {
                    if (activeFocus)
                        root.stopFocused(subtab.index, subtab)
                }
                Keys.onUpPressed: root.step(subtab.index, -1)
                Keys.onLeftPressed: root.step(subtab.index, -1)
                Keys.onDownPressed: root.step(subtab.index, 1)
                Keys.onRightPressed: root.step(subtab.index, 1)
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
        Accessible.focusable: true
        Accessible.onPressAction: button.clicked()
        Keys.onReturnPressed: button.clicked()
        Keys.onEnterPressed: button.clicked()
        height: 24
        color: fillColour
        border.width: 1
        border.color: borderColour

        FocusRing {}

        GameText {
            anchors.centerIn: parent
            text: button.label
            color: button.labelColour
            font.pixelSize: Theme.textBody
            lineHeightMode: Text.FixedHeight
            lineHeight: font.pixelSize * 1.2
        }

        TapHandler {
            onTapped: button.clicked()
        }
    }
}
