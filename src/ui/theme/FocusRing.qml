import QtQuick
import Quillmoss

// The keyboard's place: a thin ring over the edge of the box it is laid in,
// made only while its owner has the keys; nothing is drawn for the others.
Loader {
    id: root

    // The item that takes the keys; the box the ring is laid in by default.
    property Item owner: parent
    // The corners of the box.
    property real radius: 0

    anchors.fill: parent
    active: root.owner !== null && root.owner.activeFocus

    sourceComponent: Rectangle {
        objectName: "focusRing"
        radius: root.radius
        color: "transparent"
        border.width: 1.5
        border.color: Theme.focusRing
    }
}
