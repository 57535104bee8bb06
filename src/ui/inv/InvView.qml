import QtQuick
import Quillmoss

// The inventory panel: one scrolling list whose rows lead to the panel where
// each thing is used.
ListPanelView {
    objectName: "invView"
    panel: "inv"
}
