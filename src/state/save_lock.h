#pragma once

#include "state/atomic_file.h"

#include <filesystem>
#include <optional>

namespace qm {

enum class SaveLockOutcome { acquired, heldElsewhere, unusable };

struct SaveLockAttempt;

// An exclusive advisory lock on the support directory's lock file, held while
// a file store is open, so that two running games never write one save file.
// The kernel drops it when the process ends, however it ends.
class SaveLock {
public:
    // Never waits: a lock held by another process answers heldElsewhere.
    [[nodiscard]] static SaveLockAttempt tryAcquire(const std::filesystem::path& lockFile,
                                                    FileOps& ops = posixFileOps());

    SaveLock(SaveLock&& other) noexcept;
    SaveLock& operator=(SaveLock&& other) noexcept;
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock();

private:
    explicit SaveLock(int fd) : m_fd{fd} {}

    int m_fd{-1};
};

struct SaveLockAttempt {
    SaveLockOutcome outcome{SaveLockOutcome::unusable};
    // Present exactly when acquired.
    std::optional<SaveLock> lock{};
    // The errno that made the lock unusable.
    int error{0};
};

} // namespace qm
