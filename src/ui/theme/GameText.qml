import QtQuick
import Quillmoss

// Text in the game's font, always plain: a name a player typed or a save
// holds is shown as it is, never read as markup.
Text {
    textFormat: Text.PlainText
    font.family: Theme.fontFamily
}
