import QtQuick
import Quillmoss

// A tab's panel. Its stops (the items a click reaches) stand in the groups of
// `keys`: the keys land on the stop last visited, else on the first, and when
// that stop goes, on its neighbour at the same place.
FocusScope {
    id: root

    required property GameSession session
    readonly property PanelKeys keys: PanelKeys {}

    function takeFocus() {
        return root.keys.takeFocus()
    }

    function recover() {
        return root.keys.recover()
    }

    // Whether `item` is the stop that has the keys, rather than the panel or a
    // list around it once that stop went.
    function holdsStop(item) {
        return item !== null && item === root.keys.lastStop
    }
}
