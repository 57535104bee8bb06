#pragma once

#include <filesystem>
#include <string>

namespace qm {

// A file name as it may be printed: a name can hold any byte but "/", and
// terminal controls (ESC, BEL, C1) or broken UTF-8 are shown as "\xNN"
// instead of reaching the player's terminal.
[[nodiscard]] std::string printablePath(const std::filesystem::path& file);

} // namespace qm
