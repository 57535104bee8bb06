import QtQuick
import Quillmoss

// The inventory panel: one scrolling list whose rows lead to the panel where
// each thing is used. Everything shown and every click comes from InvPanelModel.
Item {
    id: root

    required property GameSession session

    InvPanelModel {
        id: panel

        session: root.session
    }

    PanelList {
        objectName: "invList"
        anchors.fill: parent
        panelList: panel.list
    }
}
