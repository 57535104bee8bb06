#pragma once

#include <sys/stat.h>

namespace qm {

// Writable by someone other than us: anyone, or a group that is not our own.
[[nodiscard]] bool openToOthers(const struct stat& folder);

// Nobody can move or delete another's files in it, as in /tmp.
[[nodiscard]] bool sticky(const struct stat& folder);

// Whether a link found in `folder` is the player's to follow. Where nobody
// else may write the folder, only the player (or root) can have made it. In a
// folder shared the way /tmp is, the rule the kernel keeps for such folders
// holds: a link of the player's or of the folder's owner, never one another
// user planted.
[[nodiscard]] bool linkMayBeFollowed(const struct stat& link, const struct stat& folder);

} // namespace qm
