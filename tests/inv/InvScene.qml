import QtQuick
import Quillmoss

// The inventory panel as wide as the play pane gives it and tall enough to
// draw a whole late-game list, on the window's background.
Rectangle {
    id: root

    required property GameSession session

    width: 492
    height: 900
    color: Theme.background

    InvView {
        objectName: "invView"
        anchors.fill: parent
        session: root.session
    }
}
