import QtQuick
import Quillmoss

// A thin bar of cooking progress: red for a burned dish, green for a good
// one, amber into green while on the fire.
Rectangle {
    id: root

    property real progress: 0
    property bool success: false
    property bool burned: false

    implicitHeight: 3
    radius: Theme.radiusLine
    color: Theme.barTrack

    Rectangle {
        objectName: "kitchenBarFill"
        width: root.width * Math.max(0, Math.min(1, root.progress))
        height: root.height
        radius: root.radius
        color: root.burned ? Theme.error : Theme.success
        gradient: root.burned || root.success ? null : cooking
    }

    Gradient {
        id: cooking

        orientation: Gradient.Horizontal

        GradientStop {
            position: 0
            color: Theme.warning
        }
        GradientStop {
            position: 1
            color: Theme.success
        }
    }
}
