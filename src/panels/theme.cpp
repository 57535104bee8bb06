/*
 * Maps a log line's style word to its colour by exact, case-sensitive match, falling back to kDim.
 */
#include "panels/theme.h"

namespace qm::theme {

std::string_view logColor(std::string_view style)
{
    if (style == "success") return kSuccess;
    if (style == "error") return kError;
    if (style == "warning") return kWarning;
    if (style == "system") return kSystem;
    if (style == "cmd") return kBright;
    return kDim;
}

} // namespace qm::theme
