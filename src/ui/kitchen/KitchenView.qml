import QtQuick
import Quillmoss

// The kitchen: cook and counter sub-tabs over the tab chosen. What it shows
// and what a click does come from KitchenPanelModel.
Item {
    id: root

    required property GameSession session

    KitchenPanelModel {
        id: panel

        session: root.session
    }

    PanelSubtabs {
        id: subtabs

        objectName: "subtabs"
        width: root.width
        model: panel.subtabs
    }

    Loader {
        objectName: "kitchenTab"
        y: subtabs.height + 4
        width: root.width
        height: root.height - y
        sourceComponent: panel.counter ? counterTab : cookTab
    }

    Component {
        id: cookTab

        KitchenCook {
            kitchen: panel
        }
    }

    Component {
        id: counterTab

        KitchenCounter {
            kitchen: panel
        }
    }
}
