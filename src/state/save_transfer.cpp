#include "state/save_transfer.h"

#include "l10n/l10n.h"
#include "state/game_state_reader.h"
#include "state/json_reading.h"
#include "state/printable_path.h"
#include "state/save_file.h"
#include "state/save_folder.h"
#include "state/save_link.h"
#include "state/save_lock.h"
#include "state/save_places.h"
#include "state/save_problem.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace qm {

namespace {

SaveTransfer done(std::string line)
{
    return {true, std::move(line)};
}

SaveTransfer refused(std::string line)
{
    return {false, std::move(line)};
}

SaveTransfer readRefusal(const std::filesystem::path& file, int error)
{
    const GameMessages& m = L10n::m();
    const MsgArgs args{{"file", printablePath(file)}};
    switch (error) {
    case ENOENT:
        return refused(m("transfer_missing", args));
    case EACCES:
    case EPERM:
        return refused(m("transfer_read_denied", args));
    case EISDIR:
        return refused(m("transfer_not_file", args));
    default:
        return refused(m("transfer_read_failed", {{"file", printablePath(file)}, {"code", errorName(error)}}));
    }
}

SaveTransfer writeRefusal(const std::filesystem::path& file, int error)
{
    const GameMessages& m = L10n::m();
    const MsgArgs args{{"file", printablePath(file)}};
    switch (saveProblemOf(error).kind) {
    case SaveProblem::Kind::noSpace:
        return refused(m("transfer_disk_full", args));
    case SaveProblem::Kind::noPermission:
        return refused(m("transfer_write_denied", args));
    case SaveProblem::Kind::notOurs:
        return refused(saveProblemText({SaveProblem::Kind::notOurs, error}));
    case SaveProblem::Kind::link:
    case SaveProblem::Kind::other:
        break;
    }
    return refused(m("transfer_write_failed", {{"file", printablePath(file)}, {"code", errorName(error)}}));
}

std::string importLimitText()
{
    return std::to_string(kLargestImportBytes / (1024 * 1024)) + " MiB";
}

SaveTransfer tooLarge(const std::filesystem::path& file)
{
    return refused(L10n::m()("transfer_too_large", {{"file", printablePath(file)}, {"limit", importLimitText()}}));
}

struct SourceBytes {
    std::string bytes{};
    std::optional<SaveTransfer> refusal{};
};

// The whole of a regular file no larger than the import limit. Opened without
// waiting, so a pipe or a device named by mistake is refused, never read from.
SourceBytes readSource(const std::filesystem::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return {{}, readRefusal(file, errno)};
    SourceBytes source;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        source.refusal = readRefusal(file, errno);
    } else if (!S_ISREG(info.st_mode)) {
        source.refusal = refused(L10n::m()("transfer_not_file", {{"file", printablePath(file)}}));
    } else if (static_cast<std::uintmax_t>(info.st_size) > kLargestImportBytes) {
        source.refusal = tooLarge(file);
    } else {
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) {
                source.refusal = readRefusal(file, errno);
                break;
            }
            if (got == 0) break;
            source.bytes.append(buffer, static_cast<std::size_t>(got));
            // A file that grew while being read is refused like a large one.
            if (source.bytes.size() > kLargestImportBytes) {
                source.refusal = tooLarge(file);
                break;
            }
        }
    }
    ::close(fd);
    return source;
}

// Why the game would not load these bytes as a game, or nothing when it would.
std::optional<SaveTransfer> gameRefusal(const std::filesystem::path& file, const std::string& bytes,
                                        std::int64_t now)
{
    const GameMessages& m = L10n::m();
    const MsgArgs args{{"file", printablePath(file)}};
    const std::optional<nlohmann::ordered_json> root = parseJsonWithinDepth(bytes);
    if (!root || !root->is_object()) return refused(m("transfer_not_json", args));
    const auto game = root->find("game-state");
    if (game == root->end()) return refused(m("transfer_no_game", args));
    SystemRandom random;
    if (!game->is_object() || !parseState(*game, now, random)) return refused(m("transfer_bad_game", args));
    return std::nullopt;
}

// What the next start would have played, which the import keeps aside: the
// save when it holds a game; else the last good copy, which that start would
// bring back; else whatever the save holds, when it holds anything.
struct PlayedBefore {
    std::string bytes{};
    // The save itself is not what is kept, yet holds something: a start would
    // have moved it aside, and so does the import.
    bool saveAside{false};
};

std::optional<PlayedBefore> playedBefore(const std::filesystem::path& save, std::int64_t now)
{
    SaveFileContents current = readSaveFile(save);
    SystemRandom random;
    const auto holdsGame = [&](const SaveFileContents& file) { return gameIn(file, now, random).has_value(); };
    if (holdsGame(current)) return PlayedBefore{std::move(current.bytes)};
    const bool unreadable = saveIsUnreadable(current);
    if (unreadable || saveIsAbsent(current)) {
        std::filesystem::path backup = save;
        backup += kBackupSuffix;
        if (SaveFileContents copy = readSaveFile(backup); holdsGame(copy)) {
            return PlayedBefore{std::move(copy.bytes), unreadable};
        }
    }
    if (saveIsAbsent(current)) return std::nullopt;
    return PlayedBefore{std::move(current.bytes)};
}

} // namespace

SaveTransfer exportSave(const std::filesystem::path& dir, const std::filesystem::path& target, bool replace,
                        FileOps& ops)
{
    const GameMessages& m = L10n::m();
    const SaveFileContents save = readSaveFile(dir / kSaveFileName);
    switch (save.reading) {
    case SaveFileContents::Reading::missing:
    case SaveFileContents::Reading::blank:
        return refused(m("transfer_no_save"));
    case SaveFileContents::Reading::unreadable:
        return refused(m("transfer_save_unreadable"));
    case SaveFileContents::Reading::object:
        break;
    }
    if (gameDocumentIn(save) == nullptr) return refused(m("transfer_no_save"));

    // Looked at without following a link: only a file of the player's is
    // ever replaced, never what a link or a device stands for.
    std::error_code probe;
    const std::filesystem::file_status there = std::filesystem::symlink_status(target, probe);
    if (std::filesystem::exists(there) && !std::filesystem::is_regular_file(there)) {
        return refused(m("transfer_not_file", {{"file", printablePath(target)}}));
    }
    if (std::filesystem::exists(there) && !replace) return refused(m("transfer_exists", {{"file", printablePath(target)}}));
    if (const FileWrite written = writeFileAtomically(target, save.bytes, ops); !written) {
        return writeRefusal(target, written.error);
    }
    return done(m("transfer_exported", {{"file", printablePath(target)}}));
}

SaveTransfer importSave(const std::filesystem::path& dir, const std::filesystem::path& source, const Clock& clock,
                        FileOps& ops)
{
    const GameMessages& m = L10n::m();
    const std::int64_t now = clock.nowMs();
    SourceBytes imported = readSource(source);
    if (imported.refusal) return *imported.refusal;
    if (std::optional<SaveTransfer> refusal = gameRefusal(source, imported.bytes, now)) return *refusal;

    if (const SaveFolder folder = makeSaveFolder(dir); !folder) {
        return writeRefusal(dir, folder.state == SaveFolderState::notOurs ? EPERM : folder.error);
    }
    // Held to the end, so that no game starts on the save halfway through.
    const SaveLockAttempt lock = SaveLock::tryAcquire(dir / kLockFileName, ops);
    if (lock.outcome == SaveLockOutcome::heldElsewhere) return refused(m("boot_save_locked"));
    if (lock.outcome == SaveLockOutcome::unusable) return writeRefusal(dir / kLockFileName, lock.error);

    const std::filesystem::path save = dir / kSaveFileName;
    std::optional<std::filesystem::path> kept;
    if (const std::optional<PlayedBefore> before = playedBefore(save, now)) {
        int error = 0;
        kept = stampedNameBeside(save, kBeforeImportTag, now, error);
        if (!kept) return writeRefusal(save.parent_path(), error);
        if (const FileWrite written = writeFileAtomically(*kept, before->bytes, ops); !written) {
            return writeRefusal(*kept, written.error);
        }
        if (before->saveAside) {
            const std::optional<std::filesystem::path> aside = stampedNameBeside(save, kUnreadableTag, now, error);
            if (!aside) return writeRefusal(save.parent_path(), error);
            if (ops.rename(save.c_str(), aside->c_str()) != 0) return writeRefusal(save, errno);
        }
    }
    // Through the player's own link, as every save is written.
    if (const FileWrite written = writeSaveFile(save, imported.bytes, ops); !written) {
        return writeRefusal(written.link.empty() ? save : written.link, written.error);
    }
    if (!kept) return done(m("transfer_imported_fresh", {{"file", printablePath(source)}}));
    return done(m("transfer_imported", {{"file", printablePath(source)}, {"kept", printablePath(kept->filename())}}));
}

} // namespace qm
