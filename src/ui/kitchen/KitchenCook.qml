import QtQuick
import Quillmoss

// The cook tab: the burners, a hint, then the recipes in one scrolling list.
// The keys walk the burners, then the recipes.
PanelList {
    id: root

    required property KitchenPanelModel kitchen
    // The groups of stops in reading order: the burners, the recipe rows.
    readonly property var groups: [headerItem, root]

    // A burner or a recipe took the keys.
    signal noted(Item group, int index, Item stop)
    // Up or Down past either end of `group`.
    signal leftGroup(Item group, int step)

    objectName: "cookList"
    panelList: kitchen.recipes
    onStopFocused: (index, stop) => root.noted(root, index, stop)
    onLeaving: (step) => root.leftGroup(root, step)

    header: Column {
        id: burners

        function focusAt(index) {
            const burner = burnerRows.itemAt(index)
            if (burner === null)
                return false
            burner.forceActiveFocus()
            return true
        }

        function enter(last) {
            return focusAt(last ? burnerRows.count - 1 : 0)
        }

        function focusNear(index) {
            return focusAt(Math.min(index, burnerRows.count - 1))
        }

        width: ListView.view.width

        PanelSection {
            objectName: "block-burners"
            width: parent.width
            text: root.kitchen.burnersTitle
        }

        Repeater {
            id: burnerRows

            model: root.kitchen.burners

            delegate: BurnerRow {
                id: burner

                width: parent.width
                onClicked: root.kitchen.clickBurner(index)
                onStepped: (by) => {
                    if (!burners.focusAt(burner.index + by))
                        root.leftGroup(burners, by)
                }
                onActiveFocusChanged: {
                    if (activeFocus) {
                        root.positionViewAtBeginning()
                        root.noted(burners, burner.index, burner)
                    }
                }
            }
        }

        PanelEmpty {
            objectName: "block-hint"
            width: parent.width
            text: root.kitchen.hint
        }
    }
}
