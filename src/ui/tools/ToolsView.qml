import QtQuick
import Quillmoss

// The tools desk: buy tools, scrap them, buy upgrade tiers.
ListPanelView {
    objectName: "toolsView"
    panel: "tools"
}
