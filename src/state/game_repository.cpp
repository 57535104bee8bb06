#include "state/game_repository.h"

#include "game/default_state.h"

#include <utility>

namespace qm {

LoadedGame GameRepository::loadOrCreate(std::int64_t now, Random& random)
{
    if (std::optional<GameState> stored = m_store->loadGameState(now, random)) {
        return {false, std::move(*stored)};
    }
    GameState fresh = createDefaultState(now, random);
    // A failed first save is absorbed: the next change saves the whole game again.
    static_cast<void>(m_store->saveGameState(fresh).get());
    return {true, std::move(fresh)};
}

std::future<bool> GameRepository::save(const GameState& state)
{
    return m_store->saveGameState(state);
}

} // namespace qm
