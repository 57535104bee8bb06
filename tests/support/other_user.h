#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace qm::test {

// The user "nobody", for files another user of the machine leaves around.
inline constexpr uid_t kOtherUser = 65534;

// Whether this process may act as another user (it runs as root).
[[nodiscard]] inline bool canActAsOtherUser()
{
    return ::geteuid() == 0;
}

// Runs `deed` in a child process as another user; true when it succeeded.
inline bool asOtherUser(const std::function<bool()>& deed)
{
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        const bool done = ::setgid(kOtherUser) == 0 && ::setuid(kOtherUser) == 0 && deed();
        ::_exit(done ? 0 : 1);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Does `deed` as another user where the machine lets us, else as ourselves:
// what another user could plant, we can plant to the same effect.
inline bool plantedByAnotherUser(const std::function<bool()>& deed)
{
    return canActAsOtherUser() ? asOtherUser(deed) : deed();
}

// "<home>/shared", a folder every user may write (with the sticky bit, as
// /tmp is); others may now pass through `home` to reach it.
inline std::filesystem::path makeSharedFolder(const std::filesystem::path& home)
{
    namespace fs = std::filesystem;
    fs::permissions(home, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const fs::path shared = home / "shared";
    fs::create_directories(shared);
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    return shared;
}

} // namespace qm::test
