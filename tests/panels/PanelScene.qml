import QtQuick
import Quillmoss

// One panel of the play pane (shop, tools or kitchen) as wide as the pane
// gives it and tall enough to draw its longest list, on the window's background.
Rectangle {
    id: root

    required property GameSession session
    property string panel: "shop"

    width: 492
    height: 1100
    color: Theme.background

    Loader {
        anchors.fill: parent
        sourceComponent: root.panel === "kitchen" ? kitchen : root.panel === "tools" ? tools : shop
    }

    Component {
        id: shop

        ShopView {
            session: root.session
        }
    }

    Component {
        id: tools

        ToolsView {
            session: root.session
        }
    }

    Component {
        id: kitchen

        KitchenView {
            session: root.session
        }
    }
}
