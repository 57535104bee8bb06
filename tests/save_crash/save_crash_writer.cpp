// Opens the save under $HOME like the game does and saves a changing field as
// fast as it can until it is killed. Once the first save is on disk it writes
// one byte to stdout, so the test knows the loop is running. Any exit of its
// own is a failure, told by the exit code.
#include <cstdint>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/default_state.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "state/persist_store_io.h"

namespace {

enum ExitCode {
    storeNotFile = 10,
    saveRecovered = 20,
    metaFailed = 21,
    saveFailed = 22,
};

} // namespace

int main()
{
    const qm::SystemClock clock;
    qm::SystemRandom random;
    qm::OpenedStore opened = qm::openPersistStore(clock);
    if (opened.opening != qm::StoreOpening::file) return storeNotFile + static_cast<int>(opened.opening);
    qm::PersistStore& store = *opened.store;

    // Every kill must have left a save that reads as it was written.
    std::optional<qm::GameState> loaded = store.loadGameState(clock.nowMs(), random);
    if (store.lastRecovery().kind != qm::SaveRecovery::Kind::none) return saveRecovered;
    qm::GameState state = loaded ? std::move(*loaded) : qm::createDefaultState(clock.nowMs(), random);

    bool announced = false;
    for (std::int64_t round = 0;; ++round) {
        // Credits only grow, and the carrot count always matches them; the quest
        // label makes the file longer and shorter, so a torn write would show.
        state.credits += 1;
        state.inventory.stock.set("carrot", state.credits);
        if (state.quest) state.quest->label = std::string(static_cast<std::size_t>(state.credits % 97), 'q');
        if (!store.saveGameState(state).get()) return saveFailed;
        if (round % 5 == 0) {
            const nlohmann::ordered_json meta = {{"locale", "pl"}, {"round", round}};
            if (!store.saveMeta(meta).get()) return metaFailed;
        }
        if (!announced) {
            announced = ::write(STDOUT_FILENO, "r", 1) == 1;
        }
    }
}
