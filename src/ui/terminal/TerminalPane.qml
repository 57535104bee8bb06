import QtQuick
import Quillmoss

// The log as a scrolling list of coloured lines under a "STDOUT" header. New
// output pulls the view down while it is within 48 units of the bottom; the
// place is kept in the log itself, so folding the window away and back finds
// it again.
Rectangle {
    id: root

    required property GameSession session

    // Gives the log the keys, so its lines can be read one by one.
    function takeFocus() {
        reader.forceActiveFocus()
    }

    radius: Theme.radiusPane
    color: Theme.paneFill
    border.width: 1
    border.color: Theme.hairline

    TerminalLogModel {
        id: log

        objectName: "terminalLog"
        session: root.session
        // Lines the pane was created with are the restored place's business.
        onLinesAboutToChange: {
            if (scroll.created)
                scroll.scheduleScrollIfNeeded()
        }
    }

    // What the pane remembers while it exists; the log keeps the rest.
    QtObject {
        id: scroll

        readonly property real followSlack: 48
        property bool following: true
        property bool created: false
        // Scroll changes count only once the remembered place is back.
        property bool listening: false
        property bool restorePending: false

        function offset() {
            return list.contentY - list.originY
        }

        function maxOffset() {
            return Math.max(0, list.contentHeight - list.height)
        }

        function nearBottom() {
            if (list.height <= 0)
                return true
            return offset() >= maxOffset() - followSlack
        }

        function scrolled() {
            following = nearBottom()
            saveScroll()
        }

        function saveScroll() {
            log.stickToBottom = following
            log.scrollOffset = offset()
        }

        function jumpToBottom() {
            if (list.count > 0)
                list.positionViewAtEnd()
            else
                list.contentY = list.originY
            following = true
            log.stickToBottom = true
            log.scrollOffset = offset()
        }

        // The log only says so when its revision moved. Decided now, done
        // once the new rows are laid out.
        function scheduleScrollIfNeeded() {
            Qt.callLater(scroll.afterNewLines, following)
        }

        function afterNewLines(wasFollowing) {
            if (wasFollowing) {
                jumpToBottom()
            } else {
                // Rows leaving the top of a full log move the list's origin quietly.
                list.forceLayout()
                saveScroll()
            }
        }

        function restoreScroll() {
            // The list has no extents before it has a height.
            restorePending = list.height <= 0
            if (restorePending)
                return
            list.forceLayout()
            listening = true
            if (following || log.stickToBottom) {
                jumpToBottom()
                return
            }
            const place = Math.max(log.scrollOffset, 0)
            // The list only estimates rows it has not built; its real end is exact.
            if (place >= maxOffset())
                list.positionViewAtEnd()
            else
                list.contentY = list.originY + place
        }

        // PageUp and PageDown: most of a screen of the log at a time.
        function pageBy(pages) {
            const place = Math.min(Math.max(offset() + pages * list.height * 0.9, 0), maxOffset())
            if (place >= maxOffset())
                jumpToBottom()
            else
                list.contentY = list.originY + place
        }

        function resized() {
            if (restorePending)
                Qt.callLater(scroll.restoreScroll)
            else if (listening && following)
                Qt.callLater(scroll.jumpToBottom)
        }
    }

    Shortcut {
        sequence: StandardKey.MoveToPreviousPage
        onActivated: scroll.pageBy(-1)
    }
    Shortcut {
        sequence: StandardKey.MoveToNextPage
        onActivated: scroll.pageBy(1)
    }

    Component.onCompleted: {
        scroll.following = log.stickToBottom
        scroll.created = true
        Qt.callLater(scroll.restoreScroll)
    }
    Component.onDestruction: {
        if (scroll.listening)
            scroll.saveScroll()
    }

    GameText {
        id: header

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        leftPadding: 8
        topPadding: 4
        bottomPadding: 3
        text: "STDOUT"
        color: Theme.header
        font.pixelSize: Theme.textSmall
        font.letterSpacing: 0.4
        lineHeightMode: Text.FixedHeight
        lineHeight: font.pixelSize * 1.2
    }

    Rectangle {
        id: rule

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        height: 1
        color: Theme.hairline
    }

    // The log for a screen reader and for the keys: under the lines, in their place.
    LogReader {
        id: reader

        objectName: "terminalReader"
        Accessible.role: Accessible.EditableText
        anchors.fill: list
        lines: log.lines
        title: header.text
        // The caret's line stays in view while the log has the keys.
        function showCaret() {
            if (activeFocus)
                list.positionViewAtIndex(caretLine, ListView.Contain)
        }

        onCaretLineChanged: showCaret()
        onActiveFocusChanged: showCaret()
    }

    ListView {
        id: list

        objectName: "terminalList"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: rule.bottom
        anchors.bottom: parent.bottom
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        anchors.topMargin: 4
        anchors.bottomMargin: 4
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // No current row: its invisible highlight would animate, redrawing for a second.
        currentIndex: -1
        model: log.lines

        onContentYChanged: {
            if (scroll.listening)
                scroll.scrolled()
        }
        // Rows leaving the top of a full log move the origin, not the view.
        onOriginYChanged: {
            if (scroll.listening)
                scroll.scrolled()
        }
        onHeightChanged: scroll.resized()
        onWidthChanged: scroll.resized()

        delegate: Item {
            id: row

            required property int index
            required property string text
            required property color colour
            required property bool hasLink

            width: ListView.view.width
            height: line.implicitHeight

            // The caret's line while the log has the keys.
            Rectangle {
                objectName: "caretLine"
                anchors.fill: parent
                visible: reader.activeFocus && row.index === reader.caretLine
                color: Theme.hairline
            }

            GameText {
                id: line

                width: parent.width
                text: row.text
                wrapMode: Text.Wrap
                color: row.colour
                font.pixelSize: Theme.textLog
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize * 1.4
            }

            // The underline at a little over half strength: the same glyphs
            // drawn again over themselves, underlined, at 0.55.
            GameText {
                anchors.fill: line
                visible: row.hasLink
                opacity: 0.55
                text: row.text
                wrapMode: Text.Wrap
                color: row.colour
                font.pixelSize: Theme.textLog
                font.underline: true
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize * 1.4
            }

            MouseArea {
                objectName: "terminalLink"
                anchors.fill: parent
                enabled: row.hasLink
                cursorShape: row.hasLink ? Qt.PointingHandCursor : Qt.ArrowCursor
                onClicked: root.session.openExternalUrl()
            }
        }
    }

    // In the pane's margin right of the lines.
    ListScrollIndicator {
        objectName: "terminalScroll"
        list: list
        gap: 3
    }
}
