#pragma once

#include "state/atomic_file.h"

#include <filesystem>
#include <string_view>

namespace qm {

// Where the save (or its last good copy) really lies. Players keep saves in a
// synced folder and leave a link to it in the save folder: the file is then
// the one the link leads to, so long as each link on the way is the player's
// to follow. `error` (ELOOP for a link that is not) and `link` say where the
// way stopped.
struct SaveTarget {
    std::filesystem::path file{};
    int error{0};
    std::filesystem::path link{};

    explicit operator bool() const { return error == 0; }
};

[[nodiscard]] SaveTarget saveTarget(const std::filesystem::path& file);

// Replaces the file `file` stands for as `writeFileAtomically` does: the new
// version is written beside the file the link leads to and renamed over it,
// and the link stays. A failure on the way names the link.
[[nodiscard]] FileWrite writeSaveFile(const std::filesystem::path& file, std::string_view contents,
                                      FileOps& ops = posixFileOps());

} // namespace qm
