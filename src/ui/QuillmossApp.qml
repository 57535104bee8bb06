import QtQuick
import Quillmoss

// The game's root screen: the shell fills the window. The program boots the
// game before this is loaded, so the first frame already shows the boot report.
AppShell {
    id: root
}
