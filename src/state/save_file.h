#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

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

// The game-state document a save holds, or null when it holds none.
[[nodiscard]] const nlohmann::ordered_json* gameDocumentIn(const SaveFileContents& save);

} // namespace qm
