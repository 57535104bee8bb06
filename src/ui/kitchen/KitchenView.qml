import QtQuick
import Quillmoss

// The kitchen: cook and counter sub-tabs over the tab chosen. What it shows
// and what a click does come from KitchenPanelModel. The keys walk the
// sub-tabs, then the tab's stops.
PanelView {
    id: root

    objectName: "kitchenView"

    keys.groups: [subtabs].concat(panel.counter ? (tab.item as KitchenCounter)?.groups ?? []
                                                : (tab.item as KitchenCook)?.groups ?? [])

    Connections {
        target: tab.item

        function onNoted(group, index, stop) {
            root.keys.note(group, index, stop)
        }

        function onLeftGroup(group, step) {
            root.keys.leave(group, step)
        }
    }

    KitchenPanelModel {
        id: panel

        session: root.session
    }

    PanelSubtabs {
        id: subtabs

        objectName: "subtabs"
        width: root.width
        model: panel.subtabs
        onStopFocused: (index, stop) => root.keys.note(subtabs, index, stop)
        onLeaving: (step) => root.keys.leave(subtabs, step)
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
        list: tab.item as Flickable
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
