#include "state/atomic_file.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace qm {

namespace {

class PosixFileOps final : public FileOps {
public:
    int open(const char* path, int flags, mode_t mode) override { return ::open(path, flags, mode); }
    ssize_t write(int fd, const void* data, std::size_t size) override { return ::write(fd, data, size); }
    int fsync(int fd) override { return ::fsync(fd); }
    int close(int fd) override { return ::close(fd); }
    int rename(const char* from, const char* to) override { return ::rename(from, to); }
    int unlink(const char* path) override { return ::unlink(path); }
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

// Everything up to the rename: the temporary file holds `contents` on disk.
FileWrite writeSyncedTemp(const std::filesystem::path& temp, std::string_view contents, FileOps& ops)
{
    const int fd = ops.open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return FileWrite::failed(errno);
    int error = 0;
    if (!writeAll(ops, fd, contents) || ops.fsync(fd) != 0) error = errno;
    if (ops.close(fd) != 0 && error == 0) error = errno;
    return error == 0 ? FileWrite{} : FileWrite::failed(error);
}

} // namespace

FileOps& posixFileOps()
{
    static PosixFileOps ops;
    return ops;
}

std::filesystem::path tempPathFor(const std::filesystem::path& target)
{
    std::filesystem::path temp = target;
    temp += ".tmp";
    return temp;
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
    const std::filesystem::path temp = tempPathFor(target);
    FileWrite written = writeSyncedTemp(temp, contents, ops);
    if (written && ops.rename(temp.c_str(), target.c_str()) != 0) written = FileWrite::failed(errno);
    if (!written) {
        // The old file never saw any of this; only the half-written copy goes.
        ops.unlink(temp.c_str());
        return written;
    }
    return syncDirectory(target.parent_path(), ops);
}

} // namespace qm
