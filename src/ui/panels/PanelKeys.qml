import QtQuick

// Where the keyboard is in a panel. The panel's stops (the items a click
// reaches) stand in groups in reading order: sub-tabs, a list, burners,
// cards … Each group offers enter(last) and focusNear(index), both answering
// whether one of its stops took the keys.
QtObject {
    id: root

    property var groups: []
    // The stop last given the keys while it exists, its group and its place there.
    property Item lastStop: null
    // Groups are of many kinds (lists, rails, grids, rows of buttons) that
    // share only enter() and focusNear().
    property var lastGroup: null
    property int lastIndex: 0

    // A stop took the keys.
    function note(group, index, stop) {
        lastGroup = group
        lastIndex = index
        lastStop = stop
    }

    // Landing in the panel: the stop last given the keys while it exists, else the first.
    function takeFocus() {
        if (lastStop !== null) {
            lastStop.forceActiveFocus()
            return true
        }
        return first()
    }

    function first() {
        for (const group of groups) {
            if (group && group.enter(false))
                return true
        }
        return false
    }

    // The stop with the keys went (sold out, served): its neighbour at the same
    // place takes them; when its group is empty now, the stop just before it.
    function recover() {
        if (lastGroup !== null && (lastGroup.focusNear(lastIndex) || leave(lastGroup, -1)))
            return true
        return first()
    }

    // Up or Down past the end of `group`: the next group with a stop that way.
    function leave(group, step) {
        for (let at = groups.indexOf(group) + step; at >= 0 && at < groups.length; at += step) {
            if (groups[at] && groups[at].enter(step < 0))
                return true
        }
        return false
    }
}
