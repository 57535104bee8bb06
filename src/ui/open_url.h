#pragma once

namespace qm {

// Asks the desktop to open the game's website in the default browser. An
// address that does not parse, or a desktop that cannot open it, is ignored.
void openExternalUrl();

} // namespace qm
