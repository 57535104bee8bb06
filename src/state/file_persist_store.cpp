#include "state/file_persist_store.h"

#include "state/game_state_json.h"

#include <cctype>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace qm {

namespace {

constexpr const char* gameStateKey = "game-state";
constexpr const char* metaKey = "meta";

// A save file as found on disk.
struct SaveFileContents {
    enum class Reading {
        missing,
        // Nothing but white space: no save, like a missing file.
        blank,
        object,
        // Not JSON, not an object, or not readable at all.
        unreadable,
    };

    Reading reading{Reading::missing};
    std::string bytes{};
    // An object when `reading` is object; otherwise an empty object.
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
};

bool isBlank(const std::string& text)
{
    for (const char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

SaveFileContents readSaveFile(const std::filesystem::path& path)
{
    using Reading = SaveFileContents::Reading;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return {Reading::missing};
    if (error || status.type() != std::filesystem::file_type::regular) return {Reading::unreadable};
    std::ifstream in{path, std::ios::binary};
    if (!in) return {Reading::unreadable};
    SaveFileContents contents{Reading::unreadable, std::string{std::istreambuf_iterator<char>{in}, {}}};
    if (in.bad()) return {Reading::unreadable};
    if (isBlank(contents.bytes)) {
        contents.reading = Reading::blank;
        return contents;
    }
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(contents.bytes, nullptr, false);
    if (parsed.is_object()) {
        contents.reading = Reading::object;
        contents.root = std::move(parsed);
    }
    return contents;
}

// The game a save file holds, or nothing when it holds none or an unusable one.
std::optional<GameState> gameIn(const SaveFileContents& save, std::int64_t now, Random& random)
{
    if (save.reading != SaveFileContents::Reading::object) return std::nullopt;
    const auto found = save.root.find(gameStateKey);
    if (found == save.root.end() || !found->is_object()) return std::nullopt;
    return parseState(*found, now, random);
}

// Whether a save that yielded no game should have held one: it is not JSON,
// not an object, or its "game-state" does not read into a field.
bool isUnreadable(const SaveFileContents& save)
{
    switch (save.reading) {
    case SaveFileContents::Reading::missing:
    case SaveFileContents::Reading::blank:
        return false;
    case SaveFileContents::Reading::unreadable:
        return true;
    case SaveFileContents::Reading::object:
        return save.root.contains(gameStateKey);
    }
    return true;
}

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
    return withSuffix(m_file, ".bak");
}

std::optional<GameState> FilePersistStore::loadGameState(std::int64_t now, Random& random)
{
    const std::lock_guard lock{m_fileMutex};
    m_recovery = {};
    const SaveFileContents save = readSaveFile(m_file);
    std::optional<GameState> state = gameIn(save, now, random);
    if (state) {
        // Only a save that really loaded may become the copy to fall back on.
        static_cast<void>(writeFileAtomically(backupFile(), save.bytes, *m_ops));
        return state;
    }
    if (!isUnreadable(save)) return std::nullopt;

    const std::optional<std::string> keptAs = moveAside(now);
    if (!keptAs) {
        // It stays where it is, and so nothing may replace it.
        m_writesRefused = true;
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
    if (state) {
        // The whole last good file comes back, its meta document included.
        static_cast<void>(writeFileAtomically(m_file, backup.bytes, *m_ops));
    }
    return state;
}

std::optional<std::string> FilePersistStore::moveAside(std::int64_t now)
{
    std::filesystem::path kept;
    std::error_code error;
    for (std::int64_t stamp = now;; ++stamp) {
        kept = withSuffix(m_file, ".unreadable-" + std::to_string(stamp));
        if (!std::filesystem::exists(kept, error) && !error) break;
        if (error) return std::nullopt;
    }
    if (m_ops->rename(m_file.c_str(), kept.c_str()) != 0) return std::nullopt;
    static_cast<void>(syncDirectory(m_file.parent_path(), *m_ops));
    return kept.filename().string();
}

std::optional<nlohmann::ordered_json> FilePersistStore::readRootForWrite()
{
    if (m_writesRefused) return std::nullopt;
    SaveFileContents save = readSaveFile(m_file);
    if (save.reading == SaveFileContents::Reading::unreadable && !moveAside(m_clock->nowMs())) return std::nullopt;
    return std::move(save.root);
}

bool FilePersistStore::writeRoot(const nlohmann::ordered_json& root)
{
    std::error_code error;
    std::filesystem::create_directories(m_file.parent_path(), error);
    if (error) return false;
    const std::string text = root.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return writeFileAtomically(m_file, text, *m_ops);
}

std::future<bool> FilePersistStore::queueRootEdit(std::function<void(nlohmann::ordered_json&)> edit)
{
    return m_queue.enqueue([this, edit = std::move(edit)] {
        const std::lock_guard lock{m_fileMutex};
        std::optional<nlohmann::ordered_json> root = readRootForWrite();
        if (!root) return false;
        edit(*root);
        return writeRoot(*root);
    });
}

std::future<bool> FilePersistStore::saveGameState(const GameState& state)
{
    // Taken now, on the caller's thread: the writer never looks at the live game.
    return queueRootEdit([document = serializeGameState(state)](nlohmann::ordered_json& root) mutable {
        root[gameStateKey] = std::move(document);
    });
}

std::future<bool> FilePersistStore::saveMeta(nlohmann::ordered_json meta)
{
    if (!meta.is_object()) return settledFuture(false);
    return queueRootEdit(
        [meta = std::move(meta)](nlohmann::ordered_json& root) mutable { root[metaKey] = std::move(meta); });
}

std::future<bool> FilePersistStore::wipeGameState()
{
    return m_queue.enqueue([this] { return wipeNow(); });
}

bool FilePersistStore::wipeNow()
{
    const std::lock_guard lock{m_fileMutex};
    std::optional<nlohmann::ordered_json> root = readRootForWrite();
    if (!root) return false;
    root->erase(gameStateKey);
    if (!root->empty()) return writeRoot(*root);
    if (m_ops->unlink(m_file.c_str()) != 0) return errno == ENOENT;
    return syncDirectory(m_file.parent_path(), *m_ops);
}

nlohmann::ordered_json FilePersistStore::loadMeta()
{
    const SaveFileContents save = readSaveFile(m_file);
    const auto found = save.root.find(metaKey);
    if (found == save.root.end() || !found->is_object()) return nlohmann::ordered_json::object();
    return *found;
}

} // namespace qm
