/*
 * Takes a non-blocking flock and ties it to one descriptor: tryAcquire hands it to a SaveLock,
 * moves pass it on, and the destructor closes it.
 */
#include "state/save_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace qm {

SaveLockAttempt SaveLock::tryAcquire(const std::filesystem::path& lockFile, FileOps& ops)
{
    const int fd = ops.open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return {SaveLockOutcome::unusable, std::nullopt, errno};
    int locked = 0;
    // A signal can interrupt flock, so EINTR means try again, not failure.
    do {
        locked = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Kept before close, which may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) return {SaveLockOutcome::heldElsewhere, std::nullopt};
        return {SaveLockOutcome::unusable, std::nullopt, error};
    }
    return {SaveLockOutcome::acquired, SaveLock{fd}};
}

SaveLock::SaveLock(SaveLock&& other) noexcept
    : m_fd{std::exchange(other.m_fd, -1)}
{
}

SaveLock& SaveLock::operator=(SaveLock&& other) noexcept
{
    if (this != &other) {
        // Our own lock is released first; -1 then leaves the source nothing to close.
        if (m_fd >= 0) ::close(m_fd);
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

SaveLock::~SaveLock()
{
    // Closing the only descriptor releases the lock.
    if (m_fd >= 0) ::close(m_fd);
}

} // namespace qm
