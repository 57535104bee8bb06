import QtQuick
import Quillmoss

// The seed shop: buy seeds, sell crops.
ListPanelView {
    objectName: "shopView"
    panel: "shop"
}
