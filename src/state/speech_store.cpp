// The screen reader's half of the store: the "muteWorld" key of the meta document.
#include "state/speech_store.h"

namespace qm {

namespace {

constexpr const char* muteWorldKey = "muteWorld";

} // namespace

bool loadWorldMutedFromStore(PersistStore& store)
{
    const nlohmann::ordered_json meta = store.loadMeta();
    const auto found = meta.find(muteWorldKey);
    return found != meta.end() && found->is_boolean() && found->get<bool>();
}

std::future<bool> saveWorldMutedToStore(PersistStore& store, bool muted)
{
    return saveMetaKey(store, muteWorldKey, muted);
}

} // namespace qm
