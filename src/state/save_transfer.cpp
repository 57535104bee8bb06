#include "state/save_transfer.h"

#include "l10n/l10n.h"
#include "state/game_state_reader.h"
#include "state/json_reading.h"
#include "state/persist_store_io.h"
#include "state/save_file.h"
#include "state/save_lock.h"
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
    const MsgArgs args{{"file", file.string()}};
    switch (error) {
    case ENOENT:
        return refused(m("transfer_missing", args));
    case EACCES:
    case EPERM:
        return refused(m("transfer_read_denied", args));
    case EISDIR:
        return refused(m("transfer_not_file", args));
    default:
        return refused(m("transfer_read_failed", {{"file", file.string()}, {"code", errorName(error)}}));
    }
}

SaveTransfer writeRefusal(const std::filesystem::path& file, int error)
{
    const GameMessages& m = L10n::m();
    const MsgArgs args{{"file", file.string()}};
    switch (saveProblemOf(error).kind) {
    case SaveProblem::Kind::noSpace:
        return refused(m("transfer_disk_full", args));
    case SaveProblem::Kind::noPermission:
        return refused(m("transfer_write_denied", args));
    case SaveProblem::Kind::other:
        break;
    }
    return refused(m("transfer_write_failed", {{"file", file.string()}, {"code", errorName(error)}}));
}

std::string importLimitText()
{
    return std::to_string(kLargestImportBytes / (1024 * 1024)) + " MiB";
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
        source.refusal = refused(L10n::m()("transfer_not_file", {{"file", file.string()}}));
    } else if (static_cast<std::uintmax_t>(info.st_size) > kLargestImportBytes) {
        source.refusal = refused(L10n::m()("transfer_too_large", {{"file", file.string()}, {"limit", importLimitText()}}));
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
                source.refusal =
                    refused(L10n::m()("transfer_too_large", {{"file", file.string()}, {"limit", importLimitText()}}));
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
    const MsgArgs args{{"file", file.string()}};
    const std::optional<nlohmann::ordered_json> root = parseJsonWithinDepth(bytes);
    if (!root || !root->is_object()) return refused(m("transfer_not_json", args));
    const auto game = root->find("game-state");
    if (game == root->end()) return refused(m("transfer_no_game", args));
    SystemRandom random;
    if (!game->is_object() || !parseState(*game, now, random)) return refused(m("transfer_bad_game", args));
    return std::nullopt;
}

// "<save>.before-import-<ms>": a free name at or after `now`.
std::optional<std::filesystem::path> keptName(const std::filesystem::path& save, std::int64_t now, int& error)
{
    for (std::int64_t stamp = now;; ++stamp) {
        std::filesystem::path kept = save;
        kept += ".before-import-" + std::to_string(stamp);
        std::error_code probe;
        const bool taken = std::filesystem::exists(std::filesystem::symlink_status(kept, probe));
        if (probe && probe != std::errc::no_such_file_or_directory) {
            error = probe.value();
            return std::nullopt;
        }
        if (!taken) return kept;
    }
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

    std::error_code probe;
    const std::filesystem::file_status there = std::filesystem::status(target, probe);
    if (std::filesystem::is_directory(there)) return refused(m("transfer_not_file", {{"file", target.string()}}));
    if (std::filesystem::exists(there) && !replace) {
        return refused(m("transfer_exists", {{"file", target.string()}}));
    }
    if (const FileWrite written = writeFileAtomically(target, save.bytes, ops); !written) {
        return writeRefusal(target, written.error);
    }
    return done(m("transfer_exported", {{"file", target.string()}}));
}

SaveTransfer importSave(const std::filesystem::path& dir, const std::filesystem::path& source, const Clock& clock,
                        FileOps& ops)
{
    const GameMessages& m = L10n::m();
    const std::int64_t now = clock.nowMs();
    SourceBytes imported = readSource(source);
    if (imported.refusal) return *imported.refusal;
    if (std::optional<SaveTransfer> refusal = gameRefusal(source, imported.bytes, now)) return *refusal;

    std::error_code made;
    std::filesystem::create_directories(dir, made);
    if (made) return writeRefusal(dir, made.value());
    // Held to the end, so that no game starts on the save halfway through.
    const SaveLockAttempt lock = SaveLock::tryAcquire(dir / kLockFileName, ops);
    if (lock.outcome == SaveLockOutcome::heldElsewhere) return refused(m("boot_save_locked"));
    if (lock.outcome == SaveLockOutcome::unusable) return writeRefusal(dir / kLockFileName, lock.error);

    const std::filesystem::path save = dir / kSaveFileName;
    std::optional<std::filesystem::path> kept;
    std::error_code probe;
    if (std::filesystem::exists(std::filesystem::symlink_status(save, probe))) {
        // A save that cannot be copied aside is not replaced.
        const SourceBytes current = readSource(save);
        if (current.refusal) return *current.refusal;
        int error = 0;
        kept = keptName(save, now, error);
        if (!kept) return writeRefusal(save.parent_path(), error);
        if (const FileWrite written = writeFileAtomically(*kept, current.bytes, ops); !written) {
            return writeRefusal(*kept, written.error);
        }
    }
    if (const FileWrite written = writeFileAtomically(save, imported.bytes, ops); !written) {
        return writeRefusal(save, written.error);
    }
    if (!kept) return done(m("transfer_imported_fresh", {{"file", source.string()}}));
    return done(m("transfer_imported", {{"file", source.string()}, {"kept", kept->filename().string()}}));
}

} // namespace qm
