#include "state/save_folder.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {

namespace {

// Writable by someone other than us: anyone, or a group that is not our own.
bool openToOthers(const struct stat& info)
{
    return (info.st_mode & S_IWOTH) != 0 || ((info.st_mode & S_IWGRP) != 0 && info.st_gid != ::getegid());
}

bool closedToOthers(const struct stat& info)
{
    return (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// One folder of the way, made when missing. Below a folder open to others
// (`shared`), it is looked at without following links: a folder of ours (or
// root's, on the way) that others cannot write, unless it is shared itself the
// way /tmp is (sticky, so nobody can move our folders in it). The save folder
// itself (`last`) must be ours, and is made private.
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
    if (::lstat(folder.c_str(), &info) != 0) return {SaveFolderState::failed, errno};
    const bool ours = info.st_uid == ::geteuid();
    if (!ours && (last || info.st_uid != 0)) return {SaveFolderState::notOurs, EPERM};
    if (S_ISLNK(info.st_mode)) return {SaveFolderState::failed, ELOOP};
    if (!S_ISDIR(info.st_mode)) return {SaveFolderState::failed, ENOTDIR};
    if (!last) {
        const bool sticky = (info.st_mode & S_ISVTX) != 0;
        return openToOthers(info) && !sticky ? SaveFolder{SaveFolderState::notOurs, EPERM} : SaveFolder{SaveFolderState::ready};
    }
    if (closedToOthers(info)) return {SaveFolderState::ready};
    if (::chmod(folder.c_str(), S_IRWXU) != 0) return {SaveFolderState::failed, errno};
    if (::lstat(folder.c_str(), &info) != 0) return {SaveFolderState::failed, errno};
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
