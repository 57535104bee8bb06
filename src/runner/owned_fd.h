/*
 * Ties a file descriptor to one owner at a time, with -1 meaning none; moving hands it over.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace qm {

// A file descriptor closed when its owner goes.
class OwnedFd {
public:
    OwnedFd() = default;
    explicit OwnedFd(int fd) : m_fd{fd} {}
    OwnedFd(OwnedFd&& other) noexcept : m_fd{std::exchange(other.m_fd, -1)} {}
    OwnedFd& operator=(OwnedFd&& other) noexcept
    {
        // Without this check, a self-move would close the descriptor and leave the object empty.
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    OwnedFd(const OwnedFd&) = delete;
    OwnedFd& operator=(const OwnedFd&) = delete;
    ~OwnedFd() { reset(); }

    [[nodiscard]] int get() const { return m_fd; }
    [[nodiscard]] bool valid() const { return m_fd >= 0; }
    void reset()
    {
        if (m_fd >= 0) ::close(m_fd);
        // Keeps a later reset or the destructor from closing the same number twice.
        m_fd = -1;
    }

private:
    int m_fd{-1};
};

} // namespace qm
