#include "state/atomic_file.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {

namespace {

constexpr std::string_view kTempTag = ".tmp-";
// The random tag's hex digits.
constexpr std::size_t kTempTagDigits = 16;
// A clash of two random 64-bit tags is not expected even once; a few tries
// only outlast a folder someone fills with guesses.
constexpr int kTempNameTries = 8;

class PosixFileOps final : public FileOps {
public:
    int open(const char* path, int flags, mode_t mode) override { return ::open(path, flags, mode); }
    ssize_t write(int fd, const void* data, std::size_t size) override { return ::write(fd, data, size); }
    int fsync(int fd) override { return ::fsync(fd); }
    int close(int fd) override { return ::close(fd); }
    int rename(const char* from, const char* to) override { return ::rename(from, to); }
    int unlink(const char* path) override { return ::unlink(path); }
    int rmdir(const char* path) override { return ::rmdir(path); }
};

bool writeAll(FileOps& ops, int fd, std::string_view contents)
{
    std::size_t done = 0;
    while (done < contents.size()) {
        const ssize_t written = ops.write(fd, contents.data() + done, contents.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            // A write that takes nothing and names no error is a full disk.
            errno = ENOSPC;
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

std::filesystem::path randomTempName(const std::filesystem::path& target)
{
    std::random_device source;
    const std::uint64_t tag = (static_cast<std::uint64_t>(source()) << 32) ^ source();
    char hex[kTempTagDigits + 1];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(tag));
    std::filesystem::path temp = target;
    temp += kTempTag;
    temp += hex;
    return temp;
}

// A file of our own that did not exist a moment ago: never an old file, never
// the far end of a link someone left under the name. `temp` names it, and
// stays empty when none was made.
int createTemp(const std::filesystem::path& target, std::filesystem::path& temp, FileOps& ops)
{
    for (int attempt = 0; attempt < kTempNameTries; ++attempt) {
        const std::filesystem::path name = randomTempName(target);
        const int fd = ops.open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) temp = name;
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Everything up to the rename: a new temporary file holds `contents` on disk.
FileWrite writeSyncedTemp(const std::filesystem::path& target, std::filesystem::path& temp,
                          std::string_view contents, FileOps& ops)
{
    const int fd = createTemp(target, temp, ops);
    if (fd < 0) return FileWrite::failed(errno);
    int error = 0;
    if (!writeAll(ops, fd, contents) || ops.fsync(fd) != 0) error = errno;
    if (ops.close(fd) != 0 && error == 0) error = errno;
    return error == 0 ? FileWrite{} : FileWrite::failed(error);
}

// 0 when `target` is free or a regular file; else why it is not ours to replace.
int replaceable(const std::filesystem::path& target)
{
    struct stat info {};
    if (::lstat(target.c_str(), &info) != 0) return errno == ENOENT ? 0 : errno;
    if (S_ISREG(info.st_mode)) return 0;
    if (S_ISLNK(info.st_mode)) return ELOOP;
    if (S_ISDIR(info.st_mode)) return EISDIR;
    return EEXIST;
}

} // namespace

FileOps& posixFileOps()
{
    static PosixFileOps ops;
    return ops;
}

bool isTempFileFor(const std::filesystem::path& target, const std::filesystem::path& candidate)
{
    const std::string prefix = target.filename().string() + std::string{kTempTag};
    const std::string name = candidate.filename().string();
    if (!name.starts_with(prefix) || name.size() != prefix.size() + kTempTagDigits) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

FileWrite syncDirectory(const std::filesystem::path& dir, FileOps& ops)
{
    const int fd = ops.open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return FileWrite::failed(errno);
    int error = 0;
    if (ops.fsync(fd) != 0) error = errno;
    if (ops.close(fd) != 0 && error == 0) error = errno;
    return error == 0 ? FileWrite{} : FileWrite::failed(error);
}

FileWrite writeFileAtomically(const std::filesystem::path& target, std::string_view contents, FileOps& ops)
{
    std::filesystem::path temp;
    FileWrite written = writeSyncedTemp(target, temp, contents, ops);
    // No file was made: there is nothing to take back.
    if (temp.empty()) return written;
    if (written) {
        if (const int refusal = replaceable(target); refusal != 0) written = FileWrite::failed(refusal);
    }
    if (written && ops.rename(temp.c_str(), target.c_str()) != 0) written = FileWrite::failed(errno);
    if (!written) {
        // The old file never saw any of this; only the half-written copy goes.
        ops.unlink(temp.c_str());
        return written;
    }
    return syncDirectory(target.parent_path(), ops);
}

} // namespace qm
