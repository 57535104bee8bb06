import QtQuick
import Quillmoss

// The kitchen: cook and counter sub-tabs over the tab chosen. What it shows
// and what a click does come from KitchenPanelModel. The keys walk the
// sub-tabs, then the tab's stops.
FocusScope {
    id: root

    required property GameSession session

    function takeFocus() {
        return keys.takeFocus()
    }

    function recover() {
        return keys.recover()
    }

    PanelKeys {
        id: keys

        groups: [subtabs].concat(tab.item ? tab.item.groups : [])
    }

    Connections {
        target: tab.item

        function onNoted(group, index, stop) {
            keys.note(group, index, stop)
        }

        function onLeftGroup(group, step) {
            keys.leave(group, step)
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
        onStopFocused: (index, stop) => keys.note(subtabs, index, stop)
        onLeaving: (step) => keys.leave(subtabs, step)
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
