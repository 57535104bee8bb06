import QtQuick
import Quillmoss

// The one-line input under the prompt "pm ~/jobs $". Enter runs the line,
// Tab completes it, Up and Down walk the history; the game decides each.
Rectangle {
    id: root

    required property GameSession session
    readonly property bool hasKeys: input.activeFocus

    function takeFocus() {
        input.forceActiveFocus()
    }

    // Text typed while the keys were on a tab or in a panel: it goes on here,
    // where commands are typed.
    function typeText(text) {
        input.insert(input.cursorPosition, text)
        input.forceActiveFocus()
    }

    // The game's answer to a key of the field, if it has one, becomes the line.
    function answerKey(event, ask) {
        if (event.isAutoRepeat) {
            event.accepted = false
            return
        }
        const next = ask()
        if (next !== undefined) {
            input.text = next
            input.cursorPosition = input.length
        }
    }

    implicitHeight: prompt.implicitHeight + 8
    radius: Theme.radiusControl
    color: Qt.alpha(Theme.veil, 0.7)
    border.width: 1
    border.color: Theme.hairline

    CommandPrompt {
        id: game

        session: root.session
    }

    Row {
        id: prompt

        anchors.left: parent.left
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        PromptWord {
            text: "pm"
            color: Theme.success
        }
        PromptWord {
            text: "~/jobs"
            color: Theme.system
        }
        PromptWord {
            text: "$"
            color: Theme.warning
        }
    }

    TextInput {
        id: input

        objectName: "commandInput"
        Accessible.role: Accessible.EditableText
        Accessible.name: game.hint
        anchors.left: prompt.right
        anchors.right: parent.right
        anchors.leftMargin: 8
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        clip: true
        color: Theme.bright
        selectionColor: Theme.hairline
        font.family: Theme.fontFamily
        font.pixelSize: Theme.textPrompt
        // A steady caret: a blinking one would redraw the window twice a second.
        cursorDelegate: Rectangle {
            width: 1
            color: Theme.success
            visible: input.cursorVisible
        }

        Component.onCompleted: forceActiveFocus()

        // A blank line runs nothing and stays; after a command the field has the keys again.
        // Emptied by setting the text, not by clear(): clearing is an edit the field
        // keeps for undo, with every letter typed before it, so a window left running
        // for days would hold every command ever typed.
        onAccepted: {
            if (game.submit(text))
                text = ""
            forceActiveFocus()
        }

        // Seen before the input; a held key's repeats pass on to the input.
        // Only these three keys run any script: the letters of a line go
        // straight to the input, and no key's name is looked up as it is typed.
        Keys.onTabPressed: (event) => root.answerKey(event, () => game.complete(text))
        Keys.onUpPressed: (event) => root.answerKey(event, () => game.historyUp())
        Keys.onDownPressed: (event) => root.answerKey(event, () => game.historyDown())

        GameText {
            objectName: "commandHint"
            anchors.fill: parent
            visible: input.length === 0
            text: game.hint
            color: Theme.faint
            font.pixelSize: input.font.pixelSize
            elide: Text.ElideRight
        }
    }

    component PromptWord: GameText {
        font.pixelSize: Theme.textPrompt
        lineHeightMode: Text.FixedHeight
        lineHeight: font.pixelSize * 1.35
    }
}
