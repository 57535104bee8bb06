#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace qm {

// The system calls a file replacement (or a save's move) is made of. The save goes through this
// seam so that a test can make any single step fail part-way.
class FileOps {
public:
    virtual ~FileOps() = default;
    // Same contracts as the POSIX calls of the same name (-1 and errno on failure).
    virtual int open(const char* path, int flags, mode_t mode) = 0;
    virtual ssize_t write(int fd, const void* data, std::size_t size) = 0;
    virtual int fsync(int fd) = 0;
    virtual int close(int fd) = 0;
    virtual int rename(const char* from, const char* to) = 0;
    virtual int unlink(const char* path) = 0;
    virtual int rmdir(const char* path) = 0;
};

// The real system calls.
[[nodiscard]] FileOps& posixFileOps();

// The names a file's next version is written under before it replaces the
// file: "<target>.tmp-" and a random tag, so that no two writers, and nothing
// planted beforehand, ever share one.
[[nodiscard]] bool isTempFileFor(const std::filesystem::path& target, const std::filesystem::path& candidate);

// How replacing a file went: true, or false with the errno of the step that failed.
struct FileWrite {
    int error{0};
    // The link it failed at, when the file is reached through one that cannot be followed.
    std::filesystem::path link{};

    [[nodiscard]] static FileWrite failed(int error) { return {error != 0 ? error : -1, {}}; }
    explicit operator bool() const { return error == 0; }
};

// Replaces `target` whole with `contents`: writes a temporary file beside it,
// syncs it, renames it over the target and syncs the directory. A crash at any
// moment leaves either the old or the new file. When a step before the rename
// fails, the target is untouched, the temporary file is removed and the answer
// is false; a failed directory sync after the rename also answers false.
// The temporary file is always a new one (never an existing file, never
// through a link), and only a regular file is ever replaced: a link, a folder
// or a device at `target` answers false (ELOOP, EISDIR, EEXIST) and stays.
[[nodiscard]] FileWrite writeFileAtomically(const std::filesystem::path& target, std::string_view contents,
                                       FileOps& ops = posixFileOps());

// Syncs a directory, so that a rename or removal inside it survives a crash.
FileWrite syncDirectory(const std::filesystem::path& dir, FileOps& ops = posixFileOps());

} // namespace qm
