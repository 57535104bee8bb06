#pragma once

#include <filesystem>

namespace qm {

// How making the save folder went.
enum class SaveFolderState {
    ready,
    // A step failed; `error` names it.
    failed,
    // Below a folder others may write, a folder on the way is not ours alone
    // (another user's, a link, or open to others): another user could have
    // made it first, or could plant files in it.
    notOurs,
};

struct SaveFolder {
    SaveFolderState state{SaveFolderState::failed};
    int error{0};
    // The link the way could not pass, when that is what failed.
    std::filesystem::path link{};

    explicit operator bool() const { return state == SaveFolderState::ready; }
};

// Makes `dir` with its missing parents. Where the way passes a folder that
// others may write (the shared temporary folder, when there is no HOME), every
// folder from there on is made ours and private (mode 0700) and used only if it
// is a folder, ours, and closed to others; a link there is followed only when
// it is the player's (or the shared folder owner's), never another user's.
[[nodiscard]] SaveFolder makeSaveFolder(const std::filesystem::path& dir);

} // namespace qm
