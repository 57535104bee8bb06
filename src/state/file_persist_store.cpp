#include "state/file_persist_store.h"

#include "state/game_state_json.h"
#include "state/save_file.h"
#include "state/save_folder.h"
#include "state/save_link.h"
#include "state/save_places.h"

#include <cerrno>
#include <utility>

namespace qm {

namespace {

constexpr const char* metaKey = "meta";

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix)
{
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

} // namespace

FilePersistStore::FilePersistStore(std::filesystem::path file, const Clock& clock, std::optional<SaveLock> lock,
                                   FileOps& ops)
    : m_lock{std::move(lock)}
    , m_file{std::move(file)}
    , m_clock{&clock}
    , m_ops{&ops}
{
}

std::filesystem::path FilePersistStore::backupFile() const
{
    return withSuffix(m_file, kBackupSuffix);
}

std::optional<GameState> FilePersistStore::loadGameState(std::int64_t now, Random& random)
{
    const std::lock_guard lock{m_fileMutex};
    m_recovery = {};
    const SaveFileContents save = readSaveFile(m_file);
    std::optional<GameState> state = gameIn(save, now, random);
    if (state) {
        // Only a save that really loaded may become the copy to fall back on.
        static_cast<void>(writeSaveFile(backupFile(), save.bytes, *m_ops));
        return state;
    }
    if (saveIsAbsent(save)) {
        // A save lost after it was moved aside, or a restore that never reached
        // the disk: the copy of the last good one is still there.
        state = restoreBackup(now, random);
        if (state) m_recovery = {SaveRecovery::Kind::restoredMissing, {}};
        return state;
    }
    if (!saveIsUnreadable(save)) return std::nullopt;

    const std::optional<std::string> keptAs = moveAside(now);
    if (!keptAs) {
        // It stays where it is, and so nothing may replace it.
        m_writesRefused = errno;
        m_recovery = {SaveRecovery::Kind::keptUnreadable, m_file.filename().string()};
        return std::nullopt;
    }
    state = restoreBackup(now, random);
    m_recovery = {state ? SaveRecovery::Kind::restoredBackup : SaveRecovery::Kind::keptUnreadable, *keptAs};
    return state;
}

std::optional<GameState> FilePersistStore::restoreBackup(std::int64_t now, Random& random)
{
    const SaveFileContents backup = readSaveFile(backupFile());
    std::optional<GameState> state = gameIn(backup, now, random);
    // The whole last good file comes back, its meta document included. When
    // that write fails the player hears so, and the backup stays for next time.
    if (state) note(writeSaveFile(m_file, backup.bytes, *m_ops));
    return state;
}

std::optional<std::string> FilePersistStore::moveAside(std::int64_t now)
{
    // The player's link stays: what it leads to is moved aside, beside itself.
    const SaveTarget target = saveTarget(m_file);
    if (!target) {
        errno = target.error;
        return std::nullopt;
    }
    int error = 0;
    const std::optional<std::filesystem::path> kept = stampedNameBeside(target.file, kUnreadableTag, now, error);
    if (!kept) {
        errno = error;
        return std::nullopt;
    }
    if (m_ops->rename(target.file.c_str(), kept->c_str()) != 0) return std::nullopt;
    static_cast<void>(syncDirectory(target.file.parent_path(), *m_ops));
    return kept->filename().string();
}

std::optional<nlohmann::ordered_json> FilePersistStore::readRootForWrite(int& error)
{
    if (m_writesRefused) {
        error = *m_writesRefused;
        return std::nullopt;
    }
    SaveFileContents save = readSaveFile(m_file);
    if (save.reading == SaveFileContents::Reading::unreadable && !moveAside(m_clock->nowMs())) {
        error = errno;
        return std::nullopt;
    }
    return std::move(save.root);
}

FileWrite FilePersistStore::writeRoot(const nlohmann::ordered_json& root)
{
    if (const SaveFolder folder = makeSaveFolder(m_file.parent_path()); !folder) {
        return {folder.error, folder.link};
    }
    const std::string text = root.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return writeSaveFile(m_file, text, *m_ops);
}

bool FilePersistStore::writeEdits(const RootEdits& edits)
{
    const std::lock_guard lock{m_fileMutex};
    const FileWrite written = writeEditsNow(edits);
    note(written);
    return static_cast<bool>(written);
}

FileWrite FilePersistStore::writeEditsNow(const RootEdits& edits)
{
    int error = 0;
    std::optional<nlohmann::ordered_json> root = readRootForWrite(error);
    if (!root) return FileWrite::failed(error);
    edits.applyTo(*root);
    if (!root->empty() || !edits.erasesGameState()) return writeRoot(*root);
    // Nothing left to keep: no file at all (a link of the player's stays, for the next save).
    const SaveTarget target = saveTarget(m_file);
    if (!target) return {target.error, target.link};
    if (m_ops->unlink(target.file.c_str()) != 0 && errno != ENOENT) return FileWrite::failed(errno);
    return syncDirectory(target.file.parent_path(), *m_ops);
}

void FilePersistStore::note(const FileWrite& write)
{
    m_health.note(write ? SaveOutcome{} : SaveOutcome{saveProblemOf(write.error, write.link)});
}

std::future<bool> FilePersistStore::saveGameState(const GameState& state)
{
    // Taken now, on the caller's thread: the writer never looks at the live game.
    RootEdits edits;
    edits.setGameState(serializeGameState(state));
    return m_queue.enqueue(std::move(edits));
}

std::future<bool> FilePersistStore::saveMeta(nlohmann::ordered_json meta)
{
    if (!meta.is_object()) return settledFuture(false);
    RootEdits edits;
    edits.setMeta(std::move(meta));
    return m_queue.enqueue(std::move(edits));
}

std::future<bool> FilePersistStore::wipeGameState()
{
    RootEdits edits;
    edits.eraseGameState();
    return m_queue.enqueue(std::move(edits));
}

nlohmann::ordered_json FilePersistStore::loadMeta()
{
    const SaveFileContents save = readSaveFile(m_file);
    const auto found = save.root.find(metaKey);
    if (found == save.root.end() || !found->is_object()) return nlohmann::ordered_json::object();
    return *found;
}

void FilePersistStore::watchSaving(std::function<void(const SaveOutcome&)> watcher)
{
    m_health.watch(std::move(watcher));
}

SaveOutcome FilePersistStore::settle()
{
    m_queue.waitUntilIdle();
    return m_health.current();
}

} // namespace qm
