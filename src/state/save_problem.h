#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace qm {

// Why the game could not be kept on disk, as the player is told.
struct SaveProblem {
    enum class Kind {
        noSpace,
        noPermission,
        // The folder is another user's, or open to others.
        notOurs,
        // A link on the way (`where`) that cannot be followed.
        link,
        // Anything else; `error` names it.
        other,
    };

    Kind kind{Kind::other};
    // The errno of the step that failed.
    int error{0};
    // The link, as the player is shown it.
    std::string where{};

    bool operator==(const SaveProblem&) const = default;
};

// Nothing when every save asked for so far is on disk.
using SaveOutcome = std::optional<SaveProblem>;

[[nodiscard]] SaveProblem saveProblemOf(int error);
// The same, naming `link` when the step failed at a link that cannot be followed.
[[nodiscard]] SaveProblem saveProblemOf(int error, const std::filesystem::path& link);

// The errno's symbolic name ("EISDIR"), which reads the same in every language.
[[nodiscard]] std::string errorName(int error);

// The reason in the current language, e.g. "the disk is full".
[[nodiscard]] std::string saveProblemText(const SaveProblem& problem);

} // namespace qm
