#pragma once

#include "state/save_move.h"

#include <optional>
#include <string>

namespace qm {

// What a start says about a save an earlier version kept elsewhere, in the
// current language: that it moved, or why it stayed. Nothing otherwise.
struct SaveMoveLine {
    std::string text{};
    // Stayed: a warning, as its place is not the one the player looks in.
    bool warning{false};
};

[[nodiscard]] std::optional<SaveMoveLine> saveMoveLine(const SaveMove& move);

} // namespace qm
