import QtQuick
import Quillmoss

// The bar at the top: the three dots, the fake prompt, the live status line
// and the expand/collapse button. A drag anywhere on it moves the window.
Item {
    id: root

    required property ShellState shell

    // Speaks the whole status line to a listening screen reader.
    function sayStatus() {
        status.sayAll()
    }

    height: shell.expanded ? Theme.titleHeight : Theme.foldedHeight

    // Under everything, so the whole bar can start a drag, also where nothing is drawn.
    DragHandler {
        target: null
        onActiveChanged: if (active) root.shell.startDrag()
    }

    Row {
        id: traffic

        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Repeater {
            model: [
                { name: "quitDot", colour: Theme.quitDot },
                { name: "yellowDot", colour: Theme.hideDot },
                { name: "expandDot", colour: Theme.expandDot }
            ]

            delegate: RoundMark {
                id: dot

                required property var modelData
                required property int index

                objectName: modelData.name
                Accessible.role: Accessible.Button
                Accessible.name: index === 2 ? root.shell.expandTip : root.shell.quitName
                Accessible.onPressAction: index === 2 ? root.shell.toggleExpanded() : root.shell.quit()
                width: 10
                height: 10
                color: modelData.colour

                TapHandler {
                    // The yellow dot quits as the red one does; the green one folds the window.
                    onTapped: dot.index === 2 ? root.shell.toggleExpanded() : root.shell.quit()
                }
            }
        }
    }

    GameText {
        id: prompt

        objectName: "titlePrompt"
        anchors.left: traffic.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: "proc-monitor@host:~$"
        color: Theme.dim
        font.pixelSize: Theme.textRow
    }

    StatusLine {
        id: status

        objectName: "statusLine"
        anchors.left: prompt.right
        anchors.leftMargin: 6
        anchors.right: chrome.left
        anchors.rightMargin: 4
        anchors.verticalCenter: parent.verticalCenter
        spans: root.shell.status
        session: root.shell.session
    }

    ChromeButton {
        id: chrome

        objectName: "expandButton"
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        expanded: root.shell.expanded
        tip: root.shell.expandTip
        onClicked: root.shell.toggleExpanded()
    }

    Rectangle {
        visible: root.shell.expanded
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: 1
        color: Theme.hairline
    }
}
