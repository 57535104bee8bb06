#pragma once

#include "state/atomic_file.h"
#include "state/save_lock.h"
#include "state/save_places.h"

#include <filesystem>
#include <optional>

namespace qm {

// What became, at this start, of a save an earlier version kept elsewhere.
struct SaveMove {
    enum class Kind {
        // Nothing to move: no earlier save, or the save folder holds its own.
        none,
        moved,
        // Another running game holds it: nothing moved, and nothing may.
        inUse,
        // It could not be moved (`error` names the step's errno) and is
        // played where it is.
        stayed,
    };

    Kind kind{Kind::none};
    std::filesystem::path from{};
    std::filesystem::path to{};
    int error{0};
    // What stayed the move, when it is a link (or anything but a file) standing for the save.
    std::filesystem::path link{};
};

// The folder this start plays from.
struct SettledFolder {
    std::filesystem::path dir{};
    SaveMove move{};
    // The lock of `dir`, when settling took it already.
    std::optional<SaveLock> lock{};
};

// When `places.folder` holds no save nor a last good copy and
// `places.earlier` does, the save, its last good copy and its kept-aside files
// move over under the locks of both folders, each in one rename (on another
// disk: copied whole, then removed), never over a file already there. A save
// or copy there that is a link stays, and the game with it. The earlier folder and the two above it that earlier
// versions made go when nothing else is left in them. Settles what a start
// killed part-way left: equal copies in both folders go from the earlier one.
// When anything fails the game stays where it is.
[[nodiscard]] SettledFolder settleSaveFolder(const SavePlaces& places, FileOps& ops = posixFileOps());

} // namespace qm
