import QtQuick
import QtQuick.Templates as T
import Quillmoss

// A thin bar beside a list that holds more than it shows: how much of it is in
// view and where. Declared next to the list (same parent), it stands in the gap
// right of it, so it covers no row; it is there only while the list overflows
// and brightens while the list moves. A list that comes and goes (a tab in a
// Loader) leaves it empty in between.
T.ScrollIndicator {
    id: root

    required property Flickable list
    // From the list's right edge to the bar.
    property real gap: 2

    x: list ? list.x + list.width + gap : 0
    y: list ? list.y : 0
    width: 2
    height: list ? list.height : 0
    orientation: Qt.Vertical
    size: list ? list.visibleArea.heightRatio : 1
    position: list ? list.visibleArea.yPosition : 0
    active: list ? list.moving : false
    visible: list !== null && list.visible && size < 1

    // The whole length of the list as a hairline, the part in view over it.
    background: Rectangle {
        radius: 1
        color: Theme.hairline
    }

    contentItem: Rectangle {
        implicitWidth: 2
        radius: 1
        color: Theme.text
        opacity: root.active ? 0.85 : 0.55
    }
}
