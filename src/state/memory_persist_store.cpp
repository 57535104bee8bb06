/*
 * Keeps both documents as JSON in members, so a load or save touches no file and its answer is
 * ready at once. Saves and wipes that succeed set one flag, which settle() turns into the reason
 * nothing is kept.
 */
#include "state/memory_persist_store.h"

#include "state/game_state_json.h"

#include <utility>

namespace qm {

MemoryPersistStore::MemoryPersistStore(std::optional<nlohmann::ordered_json> gameState, nlohmann::ordered_json meta,
                                       SaveOutcome unkept)
    : m_gameState{std::move(gameState)}
    , m_meta(meta.is_object() ? std::move(meta) : nlohmann::ordered_json::object())
    , m_unkept{unkept}
{
}

std::optional<GameState> MemoryPersistStore::loadGameState(std::int64_t now, Random& random)
{
    // A stored document that is not an object, such as null or a number, counts as no game and
    // never reaches parseState.
    if (!m_gameState || !m_gameState->is_object()) return std::nullopt;
    return parseState(*m_gameState, now, random);
}

std::future<bool> MemoryPersistStore::saveGameState(const GameState& state)
{
    m_gameState = serializeGameState(state);
    m_changed = true;
    return settledFuture(true);
}

std::future<bool> MemoryPersistStore::wipeGameState()
{
    m_gameState.reset();
    m_changed = true;
    return settledFuture(true);
}

nlohmann::ordered_json MemoryPersistStore::loadMeta()
{
    return m_meta;
}

std::future<bool> MemoryPersistStore::saveMeta(nlohmann::ordered_json meta)
{
    // Refused before anything is touched, so the old meta and m_changed stay as they were.
    if (!meta.is_object()) return settledFuture(false);
    m_meta = std::move(meta);
    m_changed = true;
    return settledFuture(true);
}

SaveOutcome MemoryPersistStore::settle()
{
    return m_changed ? m_unkept : std::nullopt;
}

} // namespace qm
