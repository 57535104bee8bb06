import QtQuick
import Quillmoss

// The whole screen: the theme's fixed canvas (folded to its title bar or
// expanded) scaled evenly to the window's width, so the zoom enlarges
// everything alike. A window the screen holds shorter than the canvas gets a
// shorter canvas, whose log gives way first.
Rectangle {
    id: root

    required property GameSession session
    readonly property real zoom: width / Theme.canvasWidth
    readonly property real canvasHeight: !shellState.expanded ? Theme.foldedHeight
                                         : zoom > 0 ? Math.min(Theme.canvasHeight, height / zoom)
                                         : Theme.canvasHeight

    color: Theme.background

    ShellState {
        id: shellState

        session: root.session
    }

    // The window's keys, wherever the focus is.
    Shortcut {
        sequence: "Ctrl+Shift+E"
        onActivated: shellState.toggleExpanded()
    }
    // The whole status line, spoken to a screen reader.
    Shortcut {
        sequence: "Ctrl+Shift+S"
        onActivated: titleBar.sayStatus()
    }
    Shortcut {
        sequences: [StandardKey.ZoomIn, "Ctrl+="]
        onActivated: shellState.stepZoom(1)
    }
    Shortcut {
        sequence: StandardKey.ZoomOut
        onActivated: shellState.stepZoom(-1)
    }
    Shortcut {
        sequence: "Ctrl+0"
        onActivated: shellState.stepZoom(0)
    }
    // The keys walk the regions of the expanded window; folded, there are none.
    Shortcut {
        sequence: "F6"
        enabled: shellState.expanded && body.item !== null
        onActivated: (body.item as ExpandedBody).nextRegion(1)
    }
    Shortcut {
        sequence: "Shift+F6"
        enabled: shellState.expanded && body.item !== null
        onActivated: (body.item as ExpandedBody).nextRegion(-1)
    }
    // The boss key: gone from the screen at once, the game goes on.
    Shortcut {
        sequence: "Esc"
        onActivated: root.session.hideWindow()
    }

    Rectangle {
        id: canvas

        objectName: "canvas"
        width: Theme.canvasWidth
        height: root.canvasHeight
        radius: Theme.radiusCard
        color: Theme.background
        border.width: 1
        border.color: Theme.outline
        clip: true
        transform: Scale {
            xScale: root.zoom
            yScale: root.zoom
        }

        TitleBar {
            id: titleBar

            objectName: "titleBar"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            shell: shellState
        }

        // Folding the window takes the body away, the log's scroll memory stays in the log.
        Loader {
            id: body

            objectName: "expandedBody"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: titleBar.bottom
            anchors.bottom: parent.bottom
            active: shellState.expanded

            sourceComponent: ExpandedBody {
                session: root.session
                shell: shellState
            }
        }
    }
}
