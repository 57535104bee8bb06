/*
 * Judges from two stat results alone, asking nothing of the disk: the folder's write bits decide
 * first, and only a shared folder brings in its sticky bit and the link's owner.
 */
#include "state/link_trust.h"

#include <unistd.h>

namespace qm {

bool openToOthers(const struct stat& folder)
{
    return (folder.st_mode & S_IWOTH) != 0 || ((folder.st_mode & S_IWGRP) != 0 && folder.st_gid != ::getegid());
}

bool sticky(const struct stat& folder)
{
    return (folder.st_mode & S_ISVTX) != 0;
}

bool linkMayBeFollowed(const struct stat& link, const struct stat& folder)
{
    if (!openToOthers(folder)) return true;
    return sticky(folder) && (link.st_uid == ::geteuid() || link.st_uid == folder.st_uid);
}

} // namespace qm
