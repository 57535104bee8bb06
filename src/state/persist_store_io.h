#pragma once

#include "platform/clock.h"
#include "state/persist_store.h"

#include <memory>

namespace qm {

// How the store for this run was opened.
enum class StoreOpening {
    // The save file in the support directory, locked for this process.
    file,
    // The support directory cannot be used: an in-memory store, nothing is kept.
    memoryFallback,
    // Another running game holds the save file. There is no store: the front
    // end tells the player and does not start a game on that file.
    locked,
};

struct OpenedStore {
    // Null exactly when `opening` is locked.
    std::unique_ptr<PersistStore> store{};
    StoreOpening opening{StoreOpening::memoryFallback};
};

// HOME (or the system temporary directory) + "/Library/Application
// Support/Quillmoss" + "/quillmoss-state-v11.json", created as needed and
// locked through "quillmoss.lock" beside it. `clock` must outlive the store.
[[nodiscard]] OpenedStore openPersistStore(const Clock& clock);

} // namespace qm
