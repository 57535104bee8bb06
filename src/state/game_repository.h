#pragma once

#include "model/game_state.h"
#include "platform/random.h"
#include "state/persist_store.h"

#include <cstdint>
#include <future>

namespace qm {

// What boot starts with: the stored game, or a new one.
struct LoadedGame {
    bool isNew{false};
    GameState state{};
};

// Loads the game or creates a new one, and saves it.
class GameRepository {
public:
    explicit GameRepository(PersistStore& store) : m_store{&store} {}

    // The stored game read at `now`; without one, a new game that is saved
    // (and waited for) before this returns.
    [[nodiscard]] LoadedGame loadOrCreate(std::int64_t now, Random& random);
    std::future<bool> save(const GameState& state);

private:
    PersistStore* m_store;
};

} // namespace qm
