import QtQuick
import Quillmoss

// A panel's scrolling list: each block drawn as a section title, an empty
// line or a row, as its kind says. Delegates live as long as their blocks.
ListView {
    id: root

    property PanelListModel panelList

    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // No current row: its invisible highlight would animate, redrawing for a second.
    currentIndex: -1
    model: panelList

    delegate: Item {
        id: block

        required property int index
        required property string key
        required property string kind
        required property string text
        required property string emoji
        required property string label
        required property string meta
        required property color metaColour
        required property string value
        required property color valueColour
        required property real fade
        required property string tip

        objectName: "block-" + key
        width: ListView.view.width
        height: shown.height

        Loader {
            id: shown

            width: block.width
            sourceComponent: block.kind === "row" ? rowBlock : block.kind === "section" ? sectionBlock : emptyBlock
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
                emoji: block.emoji
                label: block.label
                meta: block.meta
                metaColour: block.metaColour
                value: block.value
                valueColour: block.valueColour
                fade: block.fade
                tip: block.tip
                onClicked: (modifiers) => root.panelList.click(block.index, modifiers)
            }
        }
    }
}
