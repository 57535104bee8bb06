#include "state/memory_persist_store.h"

#include "state/game_state_json.h"

#include <utility>

namespace qm {

std::optional<GameState> MemoryPersistStore::loadGameState(std::int64_t now, Random& random)
{
    if (!m_gameState) return std::nullopt;
    return parseState(*m_gameState, now, random);
}

std::future<bool> MemoryPersistStore::saveGameState(const GameState& state)
{
    m_gameState = serializeGameState(state);
    return settledFuture(true);
}

std::future<bool> MemoryPersistStore::wipeGameState()
{
    m_gameState.reset();
    return settledFuture(true);
}

nlohmann::ordered_json MemoryPersistStore::loadMeta()
{
    return m_meta;
}

std::future<bool> MemoryPersistStore::saveMeta(nlohmann::ordered_json meta)
{
    if (!meta.is_object()) return settledFuture(false);
    m_meta = std::move(meta);
    return settledFuture(true);
}

} // namespace qm
