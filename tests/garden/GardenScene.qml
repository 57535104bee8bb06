import QtQuick
import Quillmoss

// The garden panel at the size the play pane gives it, on the window's background.
Rectangle {
    id: root

    required property GameSession session

    width: 492
    height: 360
    color: Theme.background

    GardenView {
        objectName: "gardenView"
        anchors.fill: parent
        session: root.session
    }
}
