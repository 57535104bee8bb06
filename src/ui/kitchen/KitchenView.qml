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
        id: tab

        objectName: "kitchenTab"
        y: subtabs.height + 4
        width: root.width
        height: root.height - y
        sourceComponent: panel.counter ? counterTab : cookTab
    }

    // The tab's list fills the loader, so the bar stands beside the loader.
    ListScrollIndicator {
        objectName: "kitchenScroll"
        list: tab.item
        x: tab.x + tab.width + gap
        y: tab.y
        height: tab.height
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
