import QtQuick
import Quillmoss

// One faint line of advice, with the confirm word set in a chip.
Rectangle {
    id: root

    required property ShellState shell

    height: line.implicitHeight + 4
    radius: Theme.radiusBox
    color: Qt.alpha(Theme.veil, 0.65)

    Row {
        id: line

        anchors.left: parent.left
        anchors.leftMargin: 6
        anchors.verticalCenter: parent.verticalCenter

        FooterText {
            text: root.shell.footerBefore
        }

        Rectangle {
            width: chip.implicitWidth + 6
            height: chip.implicitHeight
            radius: Theme.radiusKey
            color: Qt.alpha(Theme.text, 0x26 / 255)

            FooterText {
                id: chip

                anchors.centerIn: parent
                text: root.shell.footerConfirm
                color: Theme.bright
            }
        }

        FooterText {
            text: root.shell.footerAfter
        }
    }

    component FooterText: GameText {
        color: Theme.faint
        font.pixelSize: Theme.textBody
    }
}
