// The player's switches kept in the store's meta document.
#include "state/speech_store.h"

namespace qm {

namespace {

// Load and save below share this key, so changing it would leave choices already stored under the
// old name unread.
constexpr const char* muteWorldKey = "muteWorld";
constexpr const char* notifyReadyKey = "notifyReady";

} // namespace

bool loadWorldMutedFromStore(PersistStore& store)
{
    return loadMetaSwitch(store, muteWorldKey);
}

std::future<bool> saveWorldMutedToStore(PersistStore& store, bool muted)
{
    // Hands on the store's future without waiting on it here.
    return saveMetaKey(store, muteWorldKey, muted);
}

bool loadNotifyReadyFromStore(PersistStore& store)
{
    return loadMetaSwitch(store, notifyReadyKey);
}

std::future<bool> saveNotifyReadyToStore(PersistStore& store, bool notify)
{
    return saveMetaKey(store, notifyReadyKey, notify);
}

} // namespace qm
