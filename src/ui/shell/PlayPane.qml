import QtQuick
import Quillmoss

// The tabs over the panel of the open one, both as the shell lists them. On
// the tabs Left and Right open the next tab, Home and End the first and the
// last; a letter typed on a tab or in the panel goes on to the command field.
Rectangle {
    id: root

    required property GameSession session
    required property ShellState shell
    readonly property bool tabsHaveKeys: tabScope.activeFocus
    readonly property bool panelHasKeys: panelScope.activeFocus

    // Text typed while the keys were on a tab or in the panel.
    signal typed(string text)

    // The keys land on the open tab.
    function takeTabsFocus() {
        tabButtons.itemAt(Math.max(0, root.shell.tabIds.indexOf(root.shell.view))).forceActiveFocus()
    }

    // The keys land in the panel, where they were last there, else on its first stop.
    function takePanelFocus() {
        const panel = viewBody.item as PanelView
        return panel !== null && panel.takeFocus()
    }

    function openTab(index) {
        if (index < 0 || index >= tabButtons.count)
            return
        root.shell.setView(root.shell.tabIds[index])
        tabButtons.itemAt(index).forceActiveFocus()
    }

    // The stop with the keys went with its row, or the panel itself was
    // replaced: the panel gives the keys to the stop at its place.
    function recoverPanelFocus() {
        const panel = viewBody.item as PanelView
        if (panelScope.activeFocus && panel !== null && !panel.holdsStop(root.Window.activeFocusItem))
            panel.recover()
    }

    radius: Theme.radiusPane
    color: Theme.paneFill
    border.width: 1
    border.color: Theme.hairline

    Keys.onPressed: (event) => {
        if (!root.shell.typesText(event.text, event.modifiers))
            return
        root.typed(event.text)
        event.accepted = true
    }

    // The open tab's panel, made from its file only when it opens: a panel
    // never opened costs nothing, not even the loading of its type.
    function openPanel() {
        viewBody.setSource(Qt.resolvedUrl("../" + root.shell.panel), {session: root.session})
    }

    Component.onCompleted: root.openPanel()

    Connections {
        target: root.shell

        function onPanelChanged() {
            root.openPanel()
        }
    }

    Connections {
        target: root.Window.window

        // Decided once the stop that took the keys has told its panel so.
        function onActiveFocusItemChanged() {
            if (panelScope.activeFocus)
                Qt.callLater(root.recoverPanelFocus)
        }
    }

    FocusScope {
        id: tabScope

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 6
        height: tabs.height

        Row {
            id: tabs

            width: parent.width
            spacing: 4

            Repeater {
                id: tabButtons

                model: root.shell.tabIds

                delegate: TabButton {
                    id: tab

                    required property string modelData
                    required property int index

                    objectName: "tab-" + modelData
                    width: (tabs.width - tabs.spacing * (tabButtons.count - 1)) / tabButtons.count
                    label: root.shell.tabLabels[index] ?? ""
                    selected: root.shell.view === modelData
                    onClicked: root.shell.setView(modelData)
                    Keys.onLeftPressed: root.openTab(tab.index - 1)
                    Keys.onRightPressed: root.openTab(tab.index + 1)
                    Keys.onPressed: (event) => {
                        if (event.key === Qt.Key_Home)
                            root.openTab(0)
                        else if (event.key === Qt.Key_End)
                            root.openTab(tabButtons.count - 1)
                        else
                            return
                        event.accepted = true
                    }
                }
            }
        }
    }

    FocusScope {
        id: panelScope

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: tabScope.bottom
        anchors.bottom: parent.bottom
        anchors.margins: 6

        Loader {
            id: viewBody

            objectName: "viewBody"
            anchors.fill: parent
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
        Accessible.focusable: true
        Accessible.onPressAction: tab.clicked()
        Keys.onReturnPressed: tab.clicked()
        Keys.onEnterPressed: tab.clicked()

        height: 24
        radius: Theme.radiusBox
        color: selected ? Qt.alpha(Theme.success, 0.07) : "transparent"
        border.width: 1
        border.color: selected ? Qt.alpha(Theme.success, 0.35) : Theme.hairline

        FocusRing {
            radius: tab.radius
        }

        GameText {
            anchors.centerIn: parent
            text: tab.label
            color: tab.selected ? Theme.bright : Theme.dim
            font.pixelSize: Theme.textBody
        }

        TapHandler {
            onTapped: tab.clicked()
        }
    }
}
