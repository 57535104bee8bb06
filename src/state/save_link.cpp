#include "state/save_link.h"

#include "state/link_trust.h"

#include <array>
#include <cerrno>
#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {

namespace {

// As many links in a row as the kernel follows before it says ELOOP.
constexpr int kMostLinks = 40;

bool missingWay(int error)
{
    return error == ENOENT || error == ENOTDIR;
}

} // namespace

SaveTarget saveTarget(const std::filesystem::path& file)
{
    std::filesystem::path at = file;
    for (int hop = 0; hop <= kMostLinks; ++hop) {
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0) {
            // Nothing there yet: the save is made there.
            if (errno == ENOENT) return {at};
            return {at, errno, at == file ? std::filesystem::path{} : file};
        }
        if (!S_ISLNK(info.st_mode)) return {at};
        struct stat folder {};
        const std::filesystem::path holder = at.parent_path().empty() ? "." : at.parent_path();
        if (::stat(holder.c_str(), &folder) != 0) return {at, errno, at};
        if (!linkMayBeFollowed(info, folder)) return {at, ELOOP, at};
        std::array<char, PATH_MAX> read{};
        const ssize_t length = ::readlink(at.c_str(), read.data(), read.size());
        if (length < 0 || static_cast<std::size_t>(length) >= read.size()) return {at, length < 0 ? errno : ENAMETOOLONG, at};
        const std::filesystem::path next{std::string{read.data(), static_cast<std::size_t>(length)}};
        at = (next.is_absolute() ? next : holder / next).lexically_normal();
    }
    return {at, ELOOP, file};
}

FileWrite writeSaveFile(const std::filesystem::path& file, std::string_view contents, FileOps& ops)
{
    const SaveTarget target = saveTarget(file);
    if (!target) return {target.error, target.link};
    FileWrite written = writeFileAtomically(target.file, contents, ops);
    // A link whose far end has no folder to write in cannot be followed.
    if (!written && target.file != file && missingWay(written.error)) written.link = file;
    return written;
}

} // namespace qm
