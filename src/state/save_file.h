#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "model/game_state.h"
#include "platform/random.h"

namespace qm {

// A save file as found on disk.
struct SaveFileContents {
    enum class Reading {
        missing,
        // Nothing but white space: no save, like a missing file.
        blank,
        object,
        // Not JSON, nested too deep, not an object, or not readable at all.
        unreadable,
    };

    Reading reading{Reading::missing};
    std::string bytes{};
    // An object when `reading` is object; otherwise an empty object.
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
};

[[nodiscard]] SaveFileContents readSaveFile(const std::filesystem::path& path);

// "<file><tag><ms>" beside `file`: the first free name at or after `now`.
// Nothing, with `error` set, when the folder cannot be looked at.
[[nodiscard]] std::optional<std::filesystem::path> stampedNameBeside(const std::filesystem::path& file,
                                                                     std::string_view tag, std::int64_t now,
                                                                     int& error);

// Removes the next versions of the save's files in `dir` that a killed run
// never renamed into place. Only for the holder of the folder's lock: nobody
// else writes them, so none is being written now.
void removeLeftoverTemps(const std::filesystem::path& dir);

// No save at all: the file is missing or holds only white space.
[[nodiscard]] bool saveIsAbsent(const SaveFileContents& save);

// Of a save that gave no game: whether it should have held one. It is not
// JSON, not an object, or it has a "game-state" (which did not read into a field).
[[nodiscard]] bool saveIsUnreadable(const SaveFileContents& save);

// The game-state document a save holds, or null when it holds none.
[[nodiscard]] const nlohmann::ordered_json* gameDocumentIn(const SaveFileContents& save);

// The game a save holds, or nothing when it holds none or an unusable one.
[[nodiscard]] std::optional<GameState> gameIn(const SaveFileContents& save, std::int64_t now, Random& random);

} // namespace qm
