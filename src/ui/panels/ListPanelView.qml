import QtQuick
import Quillmoss

// A panel of sub-tabs over one scrolling list (the inventory has no
// sub-tabs). What it shows and what a click does come from ListPanelModel.
// The sub-tabs share the list; each one opens at its top. The keys walk the
// sub-tabs, then the rows.
PanelView {
    id: root

    // "inv", "shop" or "tools".
    property alias panel: model.panel

    keys.groups: [subtabs, list]

    ListPanelModel {
        id: model

        session: root.session
        onSubtabChanged: list.positionViewAtBeginning()
    }

    PanelSubtabs {
        id: subtabs

        objectName: "subtabs"
        width: root.width
        height: visible ? implicitHeight : 0
        visible: count > 0
        model: model.subtabs
        onStopFocused: (index, stop) => root.keys.note(subtabs, index, stop)
        onLeaving: (step) => root.keys.leave(subtabs, step)
    }

    PanelList {
        id: list

        objectName: root.panel + "List"
        y: subtabs.visible ? subtabs.height + 4 : 0
        width: root.width
        height: root.height - y
        panelList: model.list
        onStopFocused: (index, stop) => root.keys.note(list, index, stop)
        onLeaving: (step) => root.keys.leave(list, step)
    }

    ListScrollIndicator {
        objectName: root.panel + "Scroll"
        list: list
    }
}
