import QtQuick
import Quillmoss

// The cook tab: the burners, a hint, then the recipes in one scrolling list.
PanelList {
    id: root

    required property KitchenPanelModel kitchen

    objectName: "cookList"
    panelList: kitchen.recipes

    header: Column {
        width: ListView.view.width

        PanelSection {
            objectName: "block-burners"
            width: parent.width
            text: root.kitchen.burnersTitle
        }

        Repeater {
            model: root.kitchen.burners

            delegate: BurnerRow {
                width: parent.width
                onClicked: root.kitchen.clickBurner(index)
            }
        }

        PanelEmpty {
            objectName: "block-hint"
            width: parent.width
            text: root.kitchen.hint
        }
    }
}
