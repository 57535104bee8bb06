#pragma once

#include "platform/clock.h"
#include "state/atomic_file.h"
#include "state/persist_store.h"

#include <filesystem>
#include <memory>

namespace qm {

// How the store for this run was opened.
enum class StoreOpening {
    // The save file in the support directory, locked for this process.
    file,
    // The support directory cannot be written: an in-memory store that starts
    // from the save found there, if any; nothing is kept.
    memoryFallback,
    // Another running game holds the save file. There is no store: the front
    // end tells the player and does not start a game on that file.
    locked,
};

struct OpenedStore {
    // Null exactly when `opening` is locked.
    std::unique_ptr<PersistStore> store{};
    StoreOpening opening{StoreOpening::memoryFallback};
    // For the in-memory fallback: why changes will not be kept.
    SaveOutcome unkept{};
};

// The save and the lock beside it, in the support directory.
inline constexpr const char* kSaveFileName = "quillmoss-state-v11.json";
inline constexpr const char* kLockFileName = "quillmoss.lock";

// The folder of the save: HOME (or the system temporary directory when HOME is
// unset or empty) + "/Library/Application Support/Quillmoss".
[[nodiscard]] std::filesystem::path supportDir();

// HOME (or the system temporary directory when HOME is unset or empty) +
// "/Library/Application Support/Quillmoss" + "/quillmoss-state-v11.json",
// created as needed and locked through "quillmoss.lock" beside it. `clock`
// and `ops` must outlive the store.
[[nodiscard]] OpenedStore openPersistStore(const Clock& clock, FileOps& ops = posixFileOps());

} // namespace qm
