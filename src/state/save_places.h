#pragma once

#include <filesystem>
#include <optional>

namespace qm {

// The save and the lock beside it, in the save folder.
inline constexpr const char* kSaveFileName = "quillmoss-state-v11.json";
inline constexpr const char* kLockFileName = "quillmoss.lock";
// Beside the save: its last good copy, and files kept aside as
// "<save><tag><ms>" (one that could not be read, one an import replaced).
inline constexpr const char* kBackupSuffix = ".bak";
inline constexpr const char* kUnreadableTag = ".unreadable-";
inline constexpr const char* kBeforeImportTag = ".before-import-";

// Where this player's game is kept.
struct SavePlaces {
    std::filesystem::path folder{};
    // Where earlier versions kept it on this system, when that is somewhere
    // else: a save found there is moved into `folder` once.
    std::optional<std::filesystem::path> earlier{};
};

// Linux: $XDG_DATA_HOME/Quillmoss, or $HOME/.local/share/Quillmoss when
// XDG_DATA_HOME is unset or not an absolute path; earlier versions kept the
// save in $HOME/Library/Application Support/Quillmoss. macOS: that Library
// folder. Without HOME (and, on Linux, without an absolute XDG_DATA_HOME):
// the system temporary directory + "/Library/Application Support/Quillmoss".
[[nodiscard]] SavePlaces savePlaces();

// The folder of the save: `savePlaces().folder`.
[[nodiscard]] std::filesystem::path supportDir();

} // namespace qm
