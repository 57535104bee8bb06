#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace qm::test {

// A folder in which no new file can be made, for as long as this lives. Root
// ignores a folder's mode, so as root the folder is made immutable instead.
// `held()` is false where neither works (a file system without the flag).
class UnwritableFolder {
public:
    explicit UnwritableFolder(std::filesystem::path dir) : m_dir{std::move(dir)}
    {
        if (::geteuid() == 0) {
            m_held = setImmutable(true);
        } else {
            m_held = ::chmod(m_dir.c_str(), S_IRUSR | S_IXUSR) == 0;
        }
    }
    ~UnwritableFolder() { release(); }
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

    [[nodiscard]] bool held() const { return m_held; }

    void release()
    {
        if (!m_held) return;
        if (::geteuid() == 0) {
            setImmutable(false);
        } else {
            ::chmod(m_dir.c_str(), S_IRWXU);
        }
        m_held = false;
    }

private:
    bool setImmutable(bool on) const
    {
        const int fd = ::open(m_dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    std::filesystem::path m_dir;
    bool m_held{false};
};

} // namespace qm::test
