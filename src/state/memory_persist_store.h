#pragma once

#include "state/persist_store.h"

#include <optional>

namespace qm {

// The store for a run whose support directory cannot be used: the game plays
// normally, nothing survives a restart. Every operation completes at once.
class MemoryPersistStore final : public PersistStore {
public:
    [[nodiscard]] std::optional<GameState> loadGameState(std::int64_t now, Random& random) override;
    std::future<bool> saveGameState(const GameState& state) override;
    std::future<bool> wipeGameState() override;
    [[nodiscard]] nlohmann::ordered_json loadMeta() override;
    std::future<bool> saveMeta(nlohmann::ordered_json meta) override;

private:
    std::optional<nlohmann::ordered_json> m_gameState{};
    nlohmann::ordered_json m_meta = nlohmann::ordered_json::object();
};

} // namespace qm
