import QtQuick
import Quillmoss

// A panel's scrolling list: each block drawn as a section title, an empty
// line or a row, as its kind says. Delegates live as long as their blocks.
// Up and Down walk its rows, the one with the keys scrolled into view; past
// either end they go on to the panel.
ListView {
    id: root

    property PanelListModel panelList

    // A row took the keys.
    signal stopFocused(int index, Item stop)
    // Up (-1) or Down (1) past the first or the last row.
    signal leaving(int step)

    function focusAt(row) {
        positionViewAtIndex(row, ListView.Contain)
        const block = itemAtIndex(row)
        if (block === null)
            return false
        block.takeFocus()
        return true
    }

    function step(from, by) {
        const to = panelList.nextRow(from, by)
        if (to < 0)
            root.leaving(by)
        else
            focusAt(to)
    }

    // The first row, or the last.
    function enter(last) {
        const to = last ? panelList.nextRow(count, -1) : panelList.nextRow(-1, 1)
        return to >= 0 && focusAt(to)
    }

    // The row now at `row`, or the one before when the list got shorter.
    function focusNear(row) {
        let to = panelList.nextRow(row - 1, 1)
        if (to < 0)
            to = panelList.nextRow(row, -1)
        return to >= 0 && focusAt(to)
    }

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // The rows take the arrow keys themselves.
    keyNavigationEnabled: false
    // No current row: its invisible highlight would animate, redrawing for a second.
    currentIndex: -1
    model: panelList

    delegate: Item {
        id: block

        required property int index
        required property string key
        required property int kind
        required property string text
        required property string emoji
        required property string label
        required property string meta
        required property color metaColour
        required property string value
        required property color valueColour
        required property real fade
        required property string tip
        required property string spoken

        function takeFocus() {
            (shown.item as Item).forceActiveFocus()
        }

        objectName: "block-" + key
        width: ListView.view.width
        height: shown.height

        Loader {
            id: shown

            width: block.width
            sourceComponent: block.kind === PanelListModel.Row ? rowBlock
                             : block.kind === PanelListModel.Section ? sectionBlock : emptyBlock
        }

        Component {
            id: sectionBlock

            PanelSection {
                text: block.text
            }
        }

        Component {
            id: emptyBlock

            PanelEmpty {
                text: block.text
            }
        }

        Component {
            id: rowBlock

            PanelRow {
                id: rowItem

                emoji: block.emoji
                label: block.label
                meta: block.meta
                metaColour: block.metaColour
                value: block.value
                valueColour: block.valueColour
                fade: block.fade
                tip: block.tip
                spoken: block.spoken
                onClicked: (modifiers) => root.panelList.click(block.index, modifiers)
                onStepped: (by) => root.step(block.index, by)
                onActiveFocusChanged: {
                    if (activeFocus) {
                        root.positionViewAtIndex(block.index, ListView.Contain)
                        root.stopFocused(block.index, rowItem)
                    }
                }
            }
        }
    }
}
