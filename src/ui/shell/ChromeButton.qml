import QtQuick
import Quillmoss

// The square expand/collapse button: corner marks pointing out to expand,
// in to collapse, and its tip.
Rectangle {
    id: root

    property bool expanded: true
    property string tip: ""

    signal clicked()

    Accessible.role: Accessible.Button
    Accessible.name: root.tip
    Accessible.onPressAction: root.clicked()

    width: 26
    height: 26
    radius: Theme.radiusControl
    color: Qt.alpha(Theme.text, 0.1)

    // Four corner marks of a 13-unit square; turned half round they point inward.
    Item {
        anchors.centerIn: parent
        width: 13
        height: 13

        Repeater {
            model: 4

            delegate: Item {
                required property int index

                readonly property bool onRight: index === 1 || index === 2
                readonly property bool onBottom: index >= 2

                x: onRight ? 13 - width : 0
                y: onBottom ? 13 - height : 0
                width: 5
                height: 5
                // Collapsing: the same marks, drawn from the middle outwards.
                rotation: root.expanded ? 180 : 0

                Rectangle {
                    y: parent.onBottom ? parent.height - 1.5 : 0
                    width: parent.width
                    height: 1.5
                    color: Theme.text
                }
                Rectangle {
                    x: parent.onRight ? parent.width - 1.5 : 0
                    y: 0
                    width: 1.5
                    height: parent.height
                    color: Theme.text
                }
            }
        }
    }

    TapHandler {
        onTapped: root.clicked()
    }

    HoverHandler {
        id: hover
    }

    GameToolTip {
        visible: hover.hovered && root.tip !== ""
        text: root.tip
    }
}
