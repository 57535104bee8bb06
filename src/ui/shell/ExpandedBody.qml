import QtQuick
import Quillmoss

// Under the title bar: the command field, the play pane over the log, the footer.
Item {
    id: root

    required property GameSession session
    required property ShellState shell

    CommandField {
        id: field

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.topMargin: 6
        session: root.session
    }

    Item {
        id: middle

        // The play pane gets 7 parts to the log's 6 once the field has its fourth row.
        readonly property real share: root.shell.extraRow ? 7 / 13 : 1 / 2

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: field.bottom
        anchors.bottom: footer.top
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.topMargin: 5
        anchors.bottomMargin: 4

        PlayPane {
            id: play

            objectName: "playPane"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: (middle.height - 6) * middle.share
            session: root.session
            shell: root.shell
        }

        TerminalPane {
            objectName: "terminalPane"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: play.bottom
            anchors.topMargin: 6
            anchors.bottom: parent.bottom
            session: root.session
        }
    }

    Footer {
        id: footer

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.bottomMargin: 6
        shell: root.shell
    }
}
