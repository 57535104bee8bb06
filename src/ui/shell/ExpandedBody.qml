import QtQuick
import Quillmoss

// Under the title bar: the command field, the play pane over the log, the
// footer. F6 walks the keys through four regions: the field, the tabs, the
// open panel and the log; Shift+F6 walks back.
Item {
    id: root

    required property GameSession session
    required property ShellState shell
    // How much shorter than the whole canvas the screen holds the window.
    readonly property real shortfall: Math.max(0, Theme.canvasHeight - Theme.titleHeight - height)
    // The log's least height in a short window (two lines and a bit) before the play pane gives way too.
    readonly property real logLeast: 40

    function nextRegion(step) {
        const holding = [field.hasKeys, play.tabsHaveKeys, play.panelHasKeys, logScope.activeFocus]
        let at = holding.indexOf(true)
        // From nowhere, forward starts at the field and back at the log.
        if (at < 0)
            at = step > 0 ? holding.length - 1 : 0
        takeRegion((at + step + holding.length) % holding.length)
    }

    function takeRegion(region) {
        switch (region) {
        case 0: field.takeFocus(); break
        case 1: play.takeTabsFocus(); break
        case 2: play.takePanelFocus(); break
        default: terminal.takeFocus(); break
        }
    }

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
            height: Math.max(0, Math.min((middle.height + root.shortfall - 6) * middle.share,
                                         middle.height - 6 - root.logLeast))
            session: root.session
            shell: root.shell
            onTyped: (text) => field.typeText(text)
        }

        // Holds the log's keys, so the walk knows when they are there.
        FocusScope {
            id: logScope

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: play.bottom
            anchors.topMargin: 6
            anchors.bottom: parent.bottom

            // The log reads; what is typed there goes on to the command field.
            Keys.onPressed: (event) => {
                if (!root.shell.typesText(event.text, event.modifiers))
                    return
                field.typeText(event.text)
                event.accepted = true
            }

            TerminalPane {
                id: terminal

                objectName: "terminalPane"
                anchors.fill: parent
                session: root.session
            }
        }
    }

    Footer {
        id: footer

        objectName: "footer"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.bottomMargin: 6
        shell: root.shell
    }
}
