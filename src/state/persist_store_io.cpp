#include "state/persist_store_io.h"

#include "state/file_persist_store.h"
#include "state/memory_persist_store.h"
#include "state/save_file.h"
#include "state/save_folder.h"
#include "state/save_lock.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace qm {

namespace {

// A store for a folder that cannot be written. It starts from the save when
// that holds a game, else from the last good copy, so the player still sees
// their own farm, only without anything being kept.
OpenedStore unkeptStore(const std::filesystem::path& dir, int error, const std::filesystem::path& link = {})
{
    const std::filesystem::path save = dir / kSaveFileName;
    SaveFileContents found = readSaveFile(save);
    if (gameDocumentIn(found) == nullptr) {
        std::filesystem::path backup = save;
        backup += kBackupSuffix;
        if (SaveFileContents copy = readSaveFile(backup); gameDocumentIn(copy) != nullptr) found = std::move(copy);
    }
    std::optional<nlohmann::ordered_json> game{};
    if (gameDocumentIn(found) != nullptr) game = std::move(found.root["game-state"]);
    nlohmann::ordered_json meta = found.root.value("meta", nlohmann::ordered_json::object());
    const SaveProblem problem = saveProblemOf(error, link);
    return {std::make_unique<MemoryPersistStore>(std::move(game), std::move(meta), problem),
            StoreOpening::memoryFallback, problem};
}

// A folder that is not ours alone may hold anything another user put there:
// nothing is read from it, and the game starts afresh in memory.
OpenedStore strangersFolderStore()
{
    const SaveProblem problem{SaveProblem::Kind::notOurs, EPERM};
    return {std::make_unique<MemoryPersistStore>(std::nullopt, nlohmann::ordered_json::object(), problem),
            StoreOpening::memoryFallback, problem};
}

OpenedStore openIn(const std::filesystem::path& dir, std::optional<SaveLock> held, const Clock& clock, FileOps& ops)
{
    const SaveFolder folder = makeSaveFolder(dir);
    if (folder.state == SaveFolderState::notOurs) return strangersFolderStore();
    if (!folder) return unkeptStore(dir, folder.error, folder.link);

    SaveLockAttempt attempt = held ? SaveLockAttempt{SaveLockOutcome::acquired, std::move(held)}
                                   : SaveLock::tryAcquire(dir / kLockFileName, ops);
    switch (attempt.outcome) {
    case SaveLockOutcome::acquired:
        removeLeftoverTemps(dir);
        return {std::make_unique<FilePersistStore>(dir / kSaveFileName, clock, std::move(attempt.lock), ops),
                StoreOpening::file};
    case SaveLockOutcome::heldElsewhere:
        return {nullptr, StoreOpening::locked};
    case SaveLockOutcome::unusable:
        break;
    }
    return unkeptStore(dir, attempt.error);
}

} // namespace

OpenedStore openPersistStore(const Clock& clock, FileOps& ops)
{
    SettledFolder settled = settleSaveFolder(savePlaces(), ops);
    OpenedStore opened = openIn(settled.dir, std::move(settled.lock), clock, ops);
    opened.move = std::move(settled.move);
    return opened;
}

} // namespace qm
