#include "state/save_move.h"

#include "state/save_file.h"
#include "state/save_folder.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <system_error>
#include <utility>
#include <vector>

namespace qm {

namespace {

namespace fs = std::filesystem;

bool regularFileAt(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool anythingAt(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

const std::string kBackupName = std::string{kSaveFileName} + kBackupSuffix;

// What a start would play: the save, or its last good copy (or a link standing for either).
bool holdsGame(const fs::path& dir)
{
    return anythingAt(dir / kSaveFileName) || anythingAt(dir / kBackupName);
}

// A save or last good copy that is a link (or anything but a file) is not
// moved: what it stands for may be anywhere. The first such name, if any.
std::optional<fs::path> notAFile(const fs::path& dir)
{
    for (const std::string& name : {std::string{kSaveFileName}, kBackupName}) {
        if (anythingAt(dir / name) && !regularFileAt(dir / name)) return dir / name;
    }
    return std::nullopt;
}

bool isStamped(std::string_view name, std::string_view tag)
{
    const std::string prefix = std::string{kSaveFileName} + std::string{tag};
    return name.size() > prefix.size() && name.starts_with(prefix) &&
           name.substr(prefix.size()).find_first_not_of("0123456789") == std::string_view::npos;
}

// The save's files in `dir`: the kept-aside ones, then the save, then its last
// good copy. Once the save has arrived the new folder holds the game, so a
// start killed before the copy came finds a save there, not a lone copy that
// would pass for a game of its own. Nothing, with `error` set, when the
// folder cannot be read.
std::optional<std::vector<std::string>> travellers(const fs::path& dir, int& error)
{
    std::vector<std::string> names;
    std::error_code failure;
    for (fs::directory_iterator entry{dir, failure}; !failure && entry != fs::directory_iterator{};
         entry.increment(failure)) {
        const std::string name = entry->path().filename().string();
        const bool keptAside = isStamped(name, kUnreadableTag) || isStamped(name, kBeforeImportTag);
        if (keptAside && regularFileAt(entry->path())) names.push_back(name);
    }
    if (failure) {
        error = failure.value();
        return std::nullopt;
    }
    for (const std::string& name : {std::string{kSaveFileName}, kBackupName}) {
        if (regularFileAt(dir / name)) names.push_back(name);
    }
    return names;
}

std::optional<std::string> bytesOf(const fs::path& file)
{
    std::ifstream in{file, std::ios::binary};
    if (!in) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>{in}, {}};
    if (in.bad()) return std::nullopt;
    return bytes;
}

// One file in one rename. Onto another disk it is copied whole, then the
// original goes; when the original cannot go, neither does the copy stay, so
// the file is in one place. Only when both refuse to go are there two equal
// files, and the copy is the one played.
FileWrite moveFile(const fs::path& from, const fs::path& to, FileOps& ops)
{
    if (ops.rename(from.c_str(), to.c_str()) == 0) return {};
    if (errno != EXDEV) return FileWrite::failed(errno);
    const std::optional<std::string> bytes = bytesOf(from);
    if (!bytes) return FileWrite::failed(EIO);
    // A failed sync after the copy landed still leaves a whole copy.
    if (const FileWrite copied = writeFileAtomically(to, *bytes, ops); !copied && bytesOf(to) != bytes) return copied;
    if (ops.unlink(from.c_str()) == 0) return {};
    const int error = errno;
    if (ops.unlink(to.c_str()) == 0) return FileWrite::failed(error);
    return {};
}

// The earlier folder, emptied of what was ours, goes; so do "Application
// Support" and "Library" above it when nothing else is in them.
void clearAway(const fs::path& from, FileOps& ops)
{
    removeLeftoverTemps(from);
    static_cast<void>(ops.unlink((from / kLockFileName).c_str()));
    fs::path folder = from;
    for (int level = 0; level < 3 && ops.rmdir(folder.c_str()) == 0; ++level) folder = folder.parent_path();
}

bool sameBytes(const fs::path& one, const fs::path& other)
{
    const std::optional<std::string> bytes = bytesOf(one);
    return bytes && regularFileAt(other) && bytesOf(other) == bytes;
}

// Each file comes over unless the new folder has one of that name: an equal
// copy (a start killed between a copy and the removal of its original) lets
// the earlier one go, any other stays where it is. Nothing is moved over a file.
FileWrite moveEach(const fs::path& from, const fs::path& to, const std::vector<std::string>& names, FileOps& ops)
{
    for (const std::string& name : names) {
        if (anythingAt(to / name)) {
            if (sameBytes(from / name, to / name)) static_cast<void>(ops.unlink((from / name).c_str()));
            continue;
        }
        if (const FileWrite moved = moveFile(from / name, to / name, ops); !moved) return moved;
    }
    static_cast<void>(syncDirectory(to, ops));
    static_cast<void>(syncDirectory(from, ops));
    return {};
}

// The new folder plays its own save. The earlier folder's equal copies go;
// when it holds no save any more (a start killed after the save arrived),
// what the move left behind comes over too.
void finishBeside(const fs::path& from, const fs::path& to, FileOps& ops)
{
    int error = 0;
    std::optional<std::vector<std::string>> names = travellers(from, error);
    if (!names) return;
    for (const std::string& name : *names) {
        if (sameBytes(from / name, to / name)) static_cast<void>(ops.unlink((from / name).c_str()));
    }
    if (!anythingAt(from / kSaveFileName)) {
        names = travellers(from, error);
        if (!names || !moveEach(from, to, *names, ops)) return;
    }
    if (!holdsGame(from)) clearAway(from, ops);
}

SettledFolder stayed(const fs::path& from, const fs::path& to, int error, std::optional<SaveLock> lock = std::nullopt,
                     fs::path link = {})
{
    return {from, {SaveMove::Kind::stayed, from, to, error, std::move(link)}, std::move(lock)};
}

} // namespace

SettledFolder settleSaveFolder(const SavePlaces& places, FileOps& ops)
{
    SettledFolder here{places.folder};
    if (!places.earlier) return here;
    const fs::path& from = *places.earlier;
    const fs::path& to = places.folder;
    if (!holdsGame(from)) {
        // A start killed after the save went but before its folder did left
        // the lock, or an empty folder.
        int error = 0;
        const std::optional<std::vector<std::string>> names = travellers(from, error);
        std::error_code probe;
        if (names && names->empty() &&
            (regularFileAt(from / kLockFileName) || std::filesystem::is_empty(from, probe)) &&
            SaveLock::tryAcquire(from / kLockFileName, ops).outcome == SaveLockOutcome::acquired) {
            clearAway(from, ops);
        }
        return here;
    }

    if (const SaveFolder made = makeSaveFolder(to); !made) {
        return stayed(from, to, made.state == SaveFolderState::notOurs ? EPERM : made.error);
    }
    SaveLockAttempt mine = SaveLock::tryAcquire(to / kLockFileName, ops);
    // A game plays there already: opening the store tells the player.
    if (mine.outcome == SaveLockOutcome::heldElsewhere) return here;
    if (mine.outcome == SaveLockOutcome::unusable) return stayed(from, to, mine.error);
    SaveLockAttempt theirs = SaveLock::tryAcquire(from / kLockFileName, ops);
    if (theirs.outcome == SaveLockOutcome::heldElsewhere) return {from, {SaveMove::Kind::inUse, from, to}};
    if (theirs.outcome == SaveLockOutcome::unusable) return stayed(from, to, theirs.error);

    if (anythingAt(to / kSaveFileName)) {
        finishBeside(from, to, ops);
        return {to, {}, std::move(mine.lock)};
    }
    // A last good copy alone is a game too (its save was lost): the start
    // brings it back, and nothing is moved over it.
    if (anythingAt(to / kBackupName)) return {to, {}, std::move(mine.lock)};
    if (const std::optional<fs::path> link = notAFile(from)) {
        return stayed(from, to, ELOOP, std::move(theirs.lock), *link);
    }
    int error = 0;
    const std::optional<std::vector<std::string>> names = travellers(from, error);
    if (!names) return stayed(from, to, error, std::move(theirs.lock));
    if (const FileWrite moved = moveEach(from, to, *names, ops); !moved) {
        return stayed(from, to, moved.error, std::move(theirs.lock));
    }
    if (!holdsGame(from)) clearAway(from, ops);
    return {to, {SaveMove::Kind::moved, from, to}, std::move(mine.lock)};
}

} // namespace qm
