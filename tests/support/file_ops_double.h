#pragma once

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "state/atomic_file.h"

namespace qm::test {

// The steps of replacing a file, as a test names the one to break.
enum class FileStep { openTemp, write, fsyncTemp, closeTemp, rename, fsyncDir };

// The real system calls, plus what a store test needs to watch or break them:
// one step that fails once (a write fails half-way through, after half the
// bytes reached the disk), a record of every text renamed into place, and a
// gate that holds the first open until the test lets it through.
class FileOpsDouble final : public FileOps {
public:
    void failOnce(FileStep step) { m_failing = step; }
    // Every open of a file (not a directory) fails with `error` until healed:
    // a full disk, a folder made read-only.
    void failEveryOpen(int error) { m_openError = error; }
    void heal() { m_openError = 0; }
    void holdFirstOpen() { m_gate.emplace(); }
    // Blocks until the writer is waiting at the gate.
    void waitAtGate() { m_arrived.get_future().wait(); }
    void openGate() { m_gate->set_value(); }

    // Texts in the order they replaced a file, one per completed replacement.
    [[nodiscard]] const std::vector<std::string>& replacedTexts() const { return m_replaced; }

    int open(const char* path, int flags, mode_t mode) override
    {
        if (m_gate && !m_gatePassed) {
            m_gatePassed = true;
            m_arrived.set_value();
            m_gate->get_future().wait();
        }
        const bool directory = (flags & O_DIRECTORY) != 0;
        if (!directory && m_openError != 0) {
            errno = m_openError;
            return -1;
        }
        if (!directory && fails(FileStep::openTemp)) return refuse();
        const int fd = posixFileOps().open(path, flags, mode);
        if (fd >= 0 && directory) m_directories.insert(fd);
        if (fd >= 0 && !directory) m_texts[fd].clear();
        return fd;
    }

    ssize_t write(int fd, const void* data, std::size_t size) override
    {
        if (m_failing == FileStep::write) {
            if (!m_halfWritten && size > 1) {
                m_halfWritten = true;
                return record(fd, data, posixFileOps().write(fd, data, size / 2));
            }
            if (fails(FileStep::write)) return refuse();
        }
        return record(fd, data, posixFileOps().write(fd, data, size));
    }

    int fsync(int fd) override
    {
        const bool directory = m_directories.count(fd) > 0;
        if (fails(directory ? FileStep::fsyncDir : FileStep::fsyncTemp)) return refuse();
        return posixFileOps().fsync(fd);
    }

    int close(int fd) override
    {
        const bool directory = m_directories.erase(fd) > 0;
        const int closed = posixFileOps().close(fd);
        if (!directory) {
            m_lastClosedText = m_texts[fd];
            m_texts.erase(fd);
            if (fails(FileStep::closeTemp)) return refuse();
        }
        return closed;
    }

    int rename(const char* from, const char* to) override
    {
        if (fails(FileStep::rename)) return refuse();
        const int renamed = posixFileOps().rename(from, to);
        if (renamed == 0 && std::string{from}.find(".tmp-") != std::string::npos) m_replaced.push_back(m_lastClosedText);
        return renamed;
    }

    int unlink(const char* path) override { return posixFileOps().unlink(path); }
    int rmdir(const char* path) override { return posixFileOps().rmdir(path); }

private:
    bool fails(FileStep step)
    {
        if (m_failing != step) return false;
        m_failing.reset();
        return true;
    }

    static int refuse()
    {
        errno = EIO;
        return -1;
    }

    ssize_t record(int fd, const void* data, ssize_t written)
    {
        if (written > 0) m_texts[fd].append(static_cast<const char*>(data), static_cast<std::size_t>(written));
        return written;
    }

    std::optional<FileStep> m_failing{};
    std::atomic<int> m_openError{0};
    bool m_halfWritten{false};
    std::optional<std::promise<void>> m_gate{};
    std::promise<void> m_arrived{};
    bool m_gatePassed{false};
    std::set<int> m_directories{};
    std::map<int, std::string> m_texts{};
    std::string m_lastClosedText{};
    std::vector<std::string> m_replaced{};
};

} // namespace qm::test
