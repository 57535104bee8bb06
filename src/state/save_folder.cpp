#include "state/save_folder.h"

#include "state/link_trust.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {

namespace {

bool closedToOthers(const struct stat& info)
{
    return (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

SaveFolder refusedLink(const std::filesystem::path& folder)
{
    return {SaveFolderState::failed, ELOOP, folder};
}

// What stands at `folder` below a folder open to others: a folder, or the
// player's own link to one (then what it leads to). Another user's link is
// never followed.
SaveFolder lookBelowShared(const std::filesystem::path& folder, struct stat& info)
{
    if (::lstat(folder.c_str(), &info) != 0) return {SaveFolderState::failed, errno};
    if (!S_ISLNK(info.st_mode)) return {SaveFolderState::ready};
    struct stat holder {};
    if (::stat(folder.parent_path().c_str(), &holder) != 0) return {SaveFolderState::failed, errno};
    if (!linkMayBeFollowed(info, holder)) return refusedLink(folder);
    if (::stat(folder.c_str(), &info) != 0) return {SaveFolderState::failed, errno, folder};
    return {SaveFolderState::ready};
}

// One folder of the way, made when missing. Below a folder open to others
// (`shared`), it must be a folder of ours (or root's, on the way) that others
// cannot write, unless it is shared itself the way /tmp is (sticky, so nobody
// can move our folders in it). The save folder itself (`last`) must be ours,
// and is closed to others — never opened wider than the player left it.
SaveFolder step(const std::filesystem::path& folder, bool shared, bool last)
{
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 &&
        ::mkdir(folder.c_str(), shared ? S_IRWXU : (S_IRWXU | S_IRWXG | S_IRWXO)) != 0 && errno != EEXIST) {
        return {SaveFolderState::failed, errno};
    }
    if (!shared) {
        if (::stat(folder.c_str(), &info) != 0) return {SaveFolderState::failed, errno};
        if (!S_ISDIR(info.st_mode)) return {SaveFolderState::failed, ENOTDIR};
        return {SaveFolderState::ready};
    }
    if (const SaveFolder looked = lookBelowShared(folder, info); !looked) return looked;
    const bool ours = info.st_uid == ::geteuid();
    if (!ours && (last || info.st_uid != 0)) return {SaveFolderState::notOurs, EPERM};
    if (!S_ISDIR(info.st_mode)) return {SaveFolderState::failed, ENOTDIR};
    if (!last) return openToOthers(info) && !sticky(info) ? SaveFolder{SaveFolderState::notOurs, EPERM} : SaveFolder{SaveFolderState::ready};
    if (closedToOthers(info)) return {SaveFolderState::ready};
    if (::chmod(folder.c_str(), info.st_mode & S_IRWXU) != 0) return {SaveFolderState::failed, errno};
    if (const SaveFolder looked = lookBelowShared(folder, info); !looked) return looked;
    return closedToOthers(info) ? SaveFolder{SaveFolderState::ready} : SaveFolder{SaveFolderState::notOurs, EPERM};
}

} // namespace

SaveFolder makeSaveFolder(const std::filesystem::path& dir)
{
    std::filesystem::path target = dir.lexically_normal();
    if (!target.has_filename()) target = target.parent_path();
    std::filesystem::path way;
    bool shared = false;
    for (const std::filesystem::path& part : target) {
        if (part.empty()) continue;
        way /= part;
        if (way == way.root_path()) continue;
        const SaveFolder made = step(way, shared, way == target);
        if (!made) return made;
        struct stat info {};
        if (!shared && ::stat(way.c_str(), &info) == 0 && openToOthers(info)) shared = true;
    }
    return {SaveFolderState::ready};
}

} // namespace qm
