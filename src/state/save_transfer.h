#pragma once

#include "platform/clock.h"
#include "state/atomic_file.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace qm {

// No save comes near this; a file that large is something else.
inline constexpr std::uintmax_t kLargestImportBytes = 8 * 1024 * 1024;

// How a copy in or out of the save went: the one line the player is told,
// in the current language.
struct SaveTransfer {
    bool ok{false};
    std::string line{};
};

// Copies the save of the folder `dir` to `target` as it was last completely
// written (a running game replaces the file whole, so it is never half a
// save), atomically. An existing `target` is replaced only with `replace`.
[[nodiscard]] SaveTransfer exportSave(const std::filesystem::path& dir, const std::filesystem::path& target,
                                      bool replace, FileOps& ops = posixFileOps());

// Makes `source` the save of the folder `dir`, for the next start to load.
// Refused while a running game holds the save, and for anything the game would
// read as no game or an unreadable one. The save it replaces is kept beside it
// as "<save>.before-import-<ms>"; both are written atomically.
[[nodiscard]] SaveTransfer importSave(const std::filesystem::path& dir, const std::filesystem::path& source,
                                      const Clock& clock, FileOps& ops = posixFileOps());

} // namespace qm
