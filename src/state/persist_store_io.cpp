#include "state/persist_store_io.h"

#include "state/file_persist_store.h"
#include "state/memory_persist_store.h"
#include "state/save_file.h"
#include "state/save_folder.h"
#include "state/save_lock.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

namespace qm {

std::filesystem::path supportDir()
{
    std::filesystem::path base;
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') {
        base = home;
    } else {
        // An empty HOME is no home: "/Library/…" at the root of the disk is nobody's.
        std::error_code error;
        base = std::filesystem::temp_directory_path(error);
    }
    base += "/Library/Application Support/Quillmoss";
    return base;
}

namespace {

// A store for a folder that cannot be written. It starts from the save when
// that holds a game, else from the last good copy, so the player still sees
// their own farm, only without anything being kept.
OpenedStore unkeptStore(const std::filesystem::path& dir, int error)
{
    const std::filesystem::path save = dir / kSaveFileName;
    SaveFileContents found = readSaveFile(save);
    if (gameDocumentIn(found) == nullptr) {
        std::filesystem::path backup = save;
        backup += ".bak";
        if (SaveFileContents copy = readSaveFile(backup); gameDocumentIn(copy) != nullptr) found = std::move(copy);
    }
    std::optional<nlohmann::ordered_json> game{};
    if (gameDocumentIn(found) != nullptr) game = std::move(found.root["game-state"]);
    nlohmann::ordered_json meta = found.root.value("meta", nlohmann::ordered_json::object());
    const SaveProblem problem = saveProblemOf(error);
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

// Next versions of the save's files that a killed run never renamed into
// place. Only the holder of the lock writes them, so none is being written now.
void removeLeftoverTemps(const std::filesystem::path& dir)
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry{dir, error}; !error && entry != std::filesystem::directory_iterator{};
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        const std::size_t tag = name.rfind(".tmp-");
        std::error_code ignored;
        if (!name.starts_with(kSaveFileName) || tag == std::string::npos ||
            entry->symlink_status(ignored).type() != std::filesystem::file_type::regular) {
            continue;
        }
        if (isTempFileFor(dir / name.substr(0, tag), entry->path())) std::filesystem::remove(entry->path(), ignored);
    }
}

} // namespace

OpenedStore openPersistStore(const Clock& clock, FileOps& ops)
{
    const std::filesystem::path dir = supportDir();
    const SaveFolder folder = makeSaveFolder(dir);
    if (folder.state == SaveFolderState::notOurs) return strangersFolderStore();
    if (!folder) return unkeptStore(dir, folder.error);

    SaveLockAttempt attempt = SaveLock::tryAcquire(dir / kLockFileName, ops);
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

} // namespace qm
