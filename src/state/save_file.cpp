/*
 * Reads a save into a small record that says how the reading went, and answers questions about
 * that record without going back to the disk. readSaveFile sorts the file into missing, blank,
 * object or unreadable; the functions on SaveFileContents build on that, gameIn taking its
 * document from gameDocumentIn. The two remaining helpers look after neighbouring files: one finds
 * a free stamped name, the other clears leftover temporary files.
 */
#include "state/save_file.h"

#include "state/atomic_file.h"
#include "state/game_state_reader.h"
#include "state/json_reading.h"
#include "state/save_places.h"

#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

namespace qm {

namespace {

// Empty text counts as blank too. The cast matters because std::isspace is undefined for negative
// char values.
bool isBlank(const std::string& text)
{
    for (const char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

} // namespace

SaveFileContents readSaveFile(const std::filesystem::path& path)
{
    using Reading = SaveFileContents::Reading;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    // Tested before `error`, which a missing file may set as well. The status follows links, so a
    // link leading nowhere also reads as missing.
    if (status.type() == std::filesystem::file_type::not_found) return {Reading::missing};
    // Checked before opening, since opening a pipe, for one, could wait for a writer.
    if (error || status.type() != std::filesystem::file_type::regular) return {Reading::unreadable};
    std::ifstream in{path, std::ios::binary};
    if (!in) return {Reading::unreadable};
    // Starts as unreadable and is changed only once the bytes prove blank or an object, so text
    // that fails to parse still hands its bytes to the caller.
    SaveFileContents contents{Reading::unreadable, std::string{std::istreambuf_iterator<char>{in}, {}}};
    if (in.bad()) return {Reading::unreadable};
    if (isBlank(contents.bytes)) {
        contents.reading = Reading::blank;
        return contents;
    }
    std::optional<nlohmann::ordered_json> parsed = parseJsonWithinDepth(contents.bytes);
    if (parsed && parsed->is_object()) {
        contents.reading = Reading::object;
        contents.root = std::move(*parsed);
    }
    return contents;
}

std::optional<std::filesystem::path> stampedNameBeside(const std::filesystem::path& file, std::string_view tag,
                                                      std::int64_t now, int& error)
{
    // Counts upward until a name is free: with `now` 1000 and the names for 1000 and 1001 taken,
    // the result ends in 1002.
    for (std::int64_t stamp = now;; ++stamp) {
        std::filesystem::path name = file;
        name += std::string{tag} + std::to_string(stamp);
        std::error_code probe;
        // The link itself is looked at, not its target, so a dangling link still counts as a taken
        // name.
        const bool taken = std::filesystem::exists(std::filesystem::symlink_status(name, probe));
        if (probe && probe != std::errc::no_such_file_or_directory) {
            error = probe.value();
            return std::nullopt;
        }
        if (!taken) return name;
    }
}

void removeLeftoverTemps(const std::filesystem::path& dir)
{
    std::error_code error;
    for (std::filesystem::directory_iterator entry{dir, error}; !error && entry != std::filesystem::directory_iterator{};
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // The last tag is the one that counts; what stands before it is the file the temporary
        // belongs to, which isTempFileFor then checks against the whole name.
        const std::size_t tag = name.rfind(".tmp-");
        std::error_code ignored;
        if (!name.starts_with(kSaveFileName) || tag == std::string::npos ||
            entry->symlink_status(ignored).type() != std::filesystem::file_type::regular) {
            continue;
        }
        if (isTempFileFor(dir / name.substr(0, tag), entry->path())) std::filesystem::remove(entry->path(), ignored);
    }
}

bool saveIsAbsent(const SaveFileContents& save)
{
    return save.reading == SaveFileContents::Reading::missing || save.reading == SaveFileContents::Reading::blank;
}

bool saveIsUnreadable(const SaveFileContents& save)
{
    switch (save.reading) {
    case SaveFileContents::Reading::missing:
    case SaveFileContents::Reading::blank:
        return false;
    case SaveFileContents::Reading::unreadable:
        return true;
    case SaveFileContents::Reading::object:
        // The key alone decides: {"meta": {}} never held a game, while {"game-state": 5} should
        // have and counts as unreadable.
        return save.root.contains("game-state");
    }
    return true;
}

// The pointer leads into `save.root`, so it is good only while `save` lives and its root is
// neither changed nor moved from.
const nlohmann::ordered_json* gameDocumentIn(const SaveFileContents& save)
{
    if (save.reading != SaveFileContents::Reading::object) return nullptr;
    const auto found = save.root.find("game-state");
    return found != save.root.end() && found->is_object() ? &*found : nullptr;
}

std::optional<GameState> gameIn(const SaveFileContents& save, std::int64_t now, Random& random)
{
    const nlohmann::ordered_json* game = gameDocumentIn(save);
    if (game == nullptr) return std::nullopt;
    return parseState(*game, now, random);
}

} // namespace qm
