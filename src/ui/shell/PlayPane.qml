import QtQuick
import Quillmoss

// The five tabs over the panel of the current one.
Rectangle {
    id: root

    required property GameSession session
    required property ShellState shell

    radius: 6
    color: Theme.paneFill
    border.width: 1
    border.color: Theme.hairline

    Row {
        id: tabs

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 6
        spacing: 4

        Repeater {
            model: root.shell.tabIds

            delegate: TabButton {
                required property string modelData
                required property int index

                objectName: "tab-" + modelData
                width: (tabs.width - tabs.spacing * 4) / 5
                label: root.shell.tabLabels[index] ?? ""
                selected: root.shell.view === modelData
                onClicked: root.shell.setView(modelData)
            }
        }
    }

    Loader {
        objectName: "viewBody"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabs.bottom
        anchors.bottom: parent.bottom
        anchors.margins: 6
        sourceComponent: {
            switch (root.shell.view) {
            case "inv": return invView
            case "shop": return shopView
            case "tools": return toolsView
            case "kitchen": return kitchenView
            default: return gardenView
            }
        }
    }

    Component {
        id: gardenView

        GardenView {
            session: root.session
        }
    }

    Component {
        id: invView

        InvView {
            objectName: "invView"
            session: root.session
        }
    }

    Component {
        id: shopView

        ShopView {
            objectName: "shopView"
            session: root.session
        }
    }

    Component {
        id: toolsView

        ToolsView {
            objectName: "toolsView"
            session: root.session
        }
    }

    Component {
        id: kitchenView

        KitchenView {
            objectName: "kitchenView"
            session: root.session
        }
    }

    component TabButton: Rectangle {
        id: tab

        property string label: ""
        property bool selected: false

        signal clicked()

        Accessible.role: Accessible.PageTab
        Accessible.name: tab.label
        Accessible.selectable: true
        Accessible.selected: tab.selected
        Accessible.onPressAction: tab.clicked()

        height: 24
        radius: 4
        color: selected ? Qt.rgba(Theme.success.r, Theme.success.g, Theme.success.b, 0.07) : "transparent"
        border.width: 1
        border.color: selected ? Qt.rgba(Theme.success.r, Theme.success.g, Theme.success.b, 0.35) : Theme.hairline

        Text {
            anchors.centerIn: parent
            text: tab.label
            textFormat: Text.PlainText
            color: tab.selected ? Theme.bright : Theme.dim
            font.family: Theme.fontFamily
            font.pixelSize: 10
        }

        TapHandler {
            onTapped: tab.clicked()
        }
    }
}
