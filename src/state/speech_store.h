#pragma once

#include "state/persist_store.h"

#include <future>

namespace qm {

// Boot: whether the window's screen reader leaves the world's news unspoken,
// kept as "muteWorld" in the store's meta. Anything but true (a missing key,
// a word, a number) reads as spoken.
[[nodiscard]] bool loadWorldMutedFromStore(PersistStore& store);

// Writes "muteWorld", keeping every other meta key.
[[nodiscard]] std::future<bool> saveWorldMutedToStore(PersistStore& store, bool muted);

// Boot: whether the window puts a desktop notice up when jobs finish unseen,
// kept as "notifyReady" in the store's meta; off unless it holds true.
[[nodiscard]] bool loadNotifyReadyFromStore(PersistStore& store);

// Writes "notifyReady", keeping every other meta key.
[[nodiscard]] std::future<bool> saveNotifyReadyToStore(PersistStore& store, bool notify);

} // namespace qm
