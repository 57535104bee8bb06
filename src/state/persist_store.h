#pragma once

#include "model/game_state.h"
#include "platform/random.h"
#include "state/save_problem.h"

#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace qm {

// What loading the save had to do besides reading it, so boot can tell the player.
struct SaveRecovery {
    enum class Kind {
        // The save read normally, or there was none.
        none,
        // The save was unreadable and is kept as `keptAs`; the last good save was loaded.
        restoredBackup,
        // The save was unreadable and is kept as `keptAs`; no good save was left: a new field.
        keptUnreadable,
        // The save was missing or empty; the last good save was loaded.
        restoredMissing,
    };

    Kind kind{Kind::none};
    // File name (not path) the unreadable save was moved to.
    std::string keptAs{};

    bool operator==(const SaveRecovery&) const = default;
};

// Where the game-state document and the meta document live. Writes answer
// through futures: get() awaits the write, dropping the future lets it run on.
class PersistStore {
public:
    virtual ~PersistStore() = default;

    // The stored game read at `now`, or nothing when none is stored or it is unusable.
    [[nodiscard]] virtual std::optional<GameState> loadGameState(std::int64_t now, Random& random) = 0;
    // Stores the whole state; the document is taken from `state` before this returns.
    virtual std::future<bool> saveGameState(const GameState& state) = 0;
    // Forgets the stored game; the meta document stays.
    virtual std::future<bool> wipeGameState() = 0;
    // A copy of the meta document; an empty object when there is none.
    [[nodiscard]] virtual nlohmann::ordered_json loadMeta() = 0;
    // Replaces the meta document; anything but an object is refused (false).
    virtual std::future<bool> saveMeta(nlohmann::ordered_json meta) = 0;

    // What the last loadGameState had to do to the save file.
    [[nodiscard]] virtual SaveRecovery lastRecovery() const { return {}; }

    // Told, from any thread, when saving starts failing (with why) and when it
    // works again. A store that never writes to disk tells nothing.
    virtual void watchSaving(std::function<void(const SaveOutcome&)> /*watcher*/) {}
    // Waits for every save asked for so far; nothing when all of it is on disk.
    [[nodiscard]] virtual SaveOutcome settle() = 0;
};

// Sets one key of the meta document, keeping every other key where it is.
inline std::future<bool> saveMetaKey(PersistStore& store, const std::string& key, nlohmann::ordered_json value)
{
    nlohmann::ordered_json meta = store.loadMeta();
    meta[key] = std::move(value);
    return store.saveMeta(std::move(meta));
}

// A switch of the meta document: true only when the key holds true (a missing
// key, a word or a number read as off).
[[nodiscard]] inline bool loadMetaSwitch(PersistStore& store, const std::string& key)
{
    const nlohmann::ordered_json meta = store.loadMeta();
    const auto found = meta.find(key);
    return found != meta.end() && found->is_boolean() && found->get<bool>();
}

// A store answer that is known at once.
[[nodiscard]] inline std::future<bool> settledFuture(bool ok)
{
    std::promise<bool> answer;
    answer.set_value(ok);
    return answer.get_future();
}

} // namespace qm
