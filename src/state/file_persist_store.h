#pragma once

#include "platform/clock.h"
#include "state/atomic_file.h"
#include "state/persist_store.h"
#include "state/save_health.h"
#include "state/save_lock.h"
#include "state/write_queue.h"

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace qm {

// Both documents in one JSON file: {"game-state": …, "meta": …}.
//
// Writes run on the store's own writer thread in request order, each merging
// into the file as it is on disk at that moment and replacing it atomically;
// changes asked for while a write is under way are written together next. A
// save file that cannot be read is never written over: it is moved aside as
// "<file>.unreadable-<ms>". A copy of the last save that loaded into a usable
// game is kept as "<file>.bak" and brought back when the save turns out
// unreadable, empty or missing.
class FilePersistStore final : public PersistStore {
public:
    // `clock` names a file the writer has to move aside. `lock`, when given, is
    // held until the store closes.
    FilePersistStore(std::filesystem::path file, const Clock& clock, std::optional<SaveLock> lock = std::nullopt,
                     FileOps& ops = posixFileOps());
    // Every queued write finishes first.
    ~FilePersistStore() override = default;

    FilePersistStore(const FilePersistStore&) = delete;
    FilePersistStore& operator=(const FilePersistStore&) = delete;

    [[nodiscard]] std::optional<GameState> loadGameState(std::int64_t now, Random& random) override;
    std::future<bool> saveGameState(const GameState& state) override;
    std::future<bool> wipeGameState() override;
    [[nodiscard]] nlohmann::ordered_json loadMeta() override;
    std::future<bool> saveMeta(nlohmann::ordered_json meta) override;
    [[nodiscard]] SaveRecovery lastRecovery() const override { return m_recovery; }
    void watchSaving(std::function<void(const SaveOutcome&)> watcher) override;
    [[nodiscard]] SaveOutcome settle() override;

    [[nodiscard]] const std::filesystem::path& file() const { return m_file; }
    [[nodiscard]] std::filesystem::path backupFile() const;

private:
    // Writer side: the root as on disk, an unreadable file moved aside first.
    // Nothing, with `error` set, when the file could not be moved aside.
    [[nodiscard]] std::optional<nlohmann::ordered_json> readRootForWrite(int& error);
    [[nodiscard]] FileWrite writeRoot(const nlohmann::ordered_json& root);
    [[nodiscard]] bool writeEdits(const RootEdits& edits);
    [[nodiscard]] FileWrite writeEditsNow(const RootEdits& edits);
    void note(const FileWrite& write);
    // Renames the save to "<file>.unreadable-<ms>" (a free name at or after
    // `now`); answers the new file name, nothing (errno set) when the rename failed.
    [[nodiscard]] std::optional<std::string> moveAside(std::int64_t now);
    [[nodiscard]] std::optional<GameState> restoreBackup(std::int64_t now, Random& random);

    std::optional<SaveLock> m_lock;
    std::filesystem::path m_file;
    const Clock* m_clock;
    FileOps* m_ops;
    // Held by every write and by loading, which may move files itself.
    std::mutex m_fileMutex{};
    // Set when an unreadable save could not be moved aside: nothing may write
    // over it. The errno of that failure.
    std::optional<int> m_writesRefused{};
    SaveRecovery m_recovery{};
    SaveHealth m_health{};
    // Last member: destroyed first, so queued writes finish while the rest still exists.
    WriteQueue m_queue{[this](const RootEdits& edits) { return writeEdits(edits); }};
};

} // namespace qm
