import QtQuick
import Quillmoss

// A thin bar beside a list that holds more than it shows: how much of it is in
// view and where. Declared next to the list (same parent), it stands in the gap
// right of it, so it covers no row; it is there only while the list overflows
// and brightens while the list moves. A list that comes and goes (a tab in a
// Loader) leaves it empty in between.
Item {
    id: root

    required property Flickable list
    // From the list's right edge to the bar.
    property real gap: 2
    // The part of the list in view, as a share of its length and where it starts.
    readonly property real size: list ? Math.min(list.visibleArea.heightRatio, 1) : 1
    readonly property real position: list ? list.visibleArea.yPosition : 0
    readonly property bool active: list ? list.moving : false
    readonly property Item contentItem: thumb

    x: list ? list.x + list.width + gap : 0
    y: list ? list.y : 0
    width: 2
    height: list ? list.height : 0
    visible: list !== null && list.visible && size < 1

    // The whole length of the list as a hairline, the part in view over it.
    Rectangle {
        anchors.fill: parent
        radius: Theme.radiusLine
        color: Theme.hairline
    }

    Rectangle {
        id: thumb

        width: parent.width
        y: Math.max(0, Math.min(root.position, 1 - root.size)) * root.height
        height: root.size * root.height
        radius: Theme.radiusLine
        color: Theme.text
        opacity: root.active ? 0.85 : 0.55
    }
}
