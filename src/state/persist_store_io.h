#pragma once

#include "platform/clock.h"
#include "state/atomic_file.h"
#include "state/persist_store.h"
#include "state/save_move.h"
#include "state/save_places.h"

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
    // What became of a save an earlier version kept elsewhere.
    SaveMove move{};
};

// The save in the save folder (see savePlaces), created as needed and locked
// through "quillmoss.lock" beside it, after an earlier version's save was
// moved there (see settleSaveFolder). `clock` and `ops` must outlive the store.
[[nodiscard]] OpenedStore openPersistStore(const Clock& clock, FileOps& ops = posixFileOps());

} // namespace qm
