import QtQuick
import Quillmoss

// One burner: its number, then the dish, its bar and its time or outcome.
// Only a burner whose time is up takes a click (or Enter); the kitchen claims
// it. Up and Down go to the cook tab.
Item {
    id: root

    required property int index
    required property string title
    required property bool idle
    required property string dish
    required property bool success
    required property bool burned
    required property real progress
    required property color fill
    required property color edge
    required property color dishColour
    required property string status
    required property color statusColour
    required property bool clickable
    required property string spoken

    signal clicked()
    // Up (-1) or Down (1) from this burner.
    signal stepped(int step)

    objectName: "burner-" + index
    implicitHeight: 28 + 3

    // A burner whose dish is done is a button (claim); one still cooking only reads.
    Accessible.role: root.clickable ? Accessible.Button : Accessible.StaticText
    Accessible.name: root.spoken
    Accessible.focusable: true
    Accessible.onPressAction: if (root.clickable) root.clicked()
    Keys.onUpPressed: root.stepped(-1)
    Keys.onDownPressed: root.stepped(1)
    Keys.onReturnPressed: if (root.clickable) root.clicked()
    Keys.onEnterPressed: if (root.clickable) root.clicked()

    Rectangle {
        id: box

        objectName: "burnerBox"
        width: root.width
        height: 28
        color: root.fill
        border.width: 1
        border.color: root.edge

        FocusRing {
            owner: root
        }

        GameText {
            id: number

            x: 8
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            color: Theme.text
            font.pixelSize: Theme.textRow
        }

        GameText {
            id: dishText

            objectName: "burnerDish"
            x: number.x + number.width + 8
            anchors.verticalCenter: parent.verticalCenter
            // Its own width, cut short so the bar keeps some room.
            width: Math.min(implicitWidth, Math.max(0, statusText.x - 8 - 40 - 8 - x))
            visible: !root.idle
            text: root.dish
            elide: Text.ElideRight
            maximumLineCount: 1
            color: root.dishColour
            font.pixelSize: Theme.textRow
        }

        KitchenBar {
            objectName: "burnerBar"
            x: dishText.x + dishText.width + 8
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, statusText.x - 8 - x)
            visible: !root.idle
            progress: root.progress
            success: root.success
            burned: root.burned
        }

        GameText {
            id: statusText

            objectName: "burnerStatus"
            x: box.width - 8 - width
            anchors.verticalCenter: parent.verticalCenter
            text: root.status
            color: root.statusColour
            font.pixelSize: Theme.textBody
        }
    }

    MouseArea {
        objectName: "burnerMouse"
        width: box.width
        height: box.height
        enabled: root.clickable
        cursorShape: root.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.clicked()
    }
}
