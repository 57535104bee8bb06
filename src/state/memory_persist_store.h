#pragma once

#include "state/persist_store.h"

#include <optional>

namespace qm {

// The store for a run whose save folder cannot be written: the game plays
// normally, nothing survives a restart. It may start from the save found on
// disk, so a folder that can only be read still shows the player's own farm.
// Every operation completes at once.
class MemoryPersistStore final : public PersistStore {
public:
    MemoryPersistStore() = default;
    // Starts from these documents; `unkept` is why nothing reaches the disk.
    MemoryPersistStore(std::optional<nlohmann::ordered_json> gameState, nlohmann::ordered_json meta,
                       SaveOutcome unkept);

    [[nodiscard]] std::optional<GameState> loadGameState(std::int64_t now, Random& random) override;
    std::future<bool> saveGameState(const GameState& state) override;
    std::future<bool> wipeGameState() override;
    [[nodiscard]] nlohmann::ordered_json loadMeta() override;
    std::future<bool> saveMeta(nlohmann::ordered_json meta) override;
    // Once anything changed, the reason it is not kept.
    [[nodiscard]] SaveOutcome settle() override;

private:
    std::optional<nlohmann::ordered_json> m_gameState{};
    nlohmann::ordered_json m_meta = nlohmann::ordered_json::object();
    SaveOutcome m_unkept{};
    bool m_changed{false};
};

} // namespace qm
