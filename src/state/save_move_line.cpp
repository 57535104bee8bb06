/*
 * Turns the outcome of a save move into at most one line for the player: none and inUse give
 * nothing, moved gives plain text, stayed gives a warning with its reason.
 */
#include "state/save_move_line.h"

#include "l10n/l10n.h"
#include "state/printable_path.h"
#include "state/save_problem.h"

namespace qm {

std::optional<SaveMoveLine> saveMoveLine(const SaveMove& move)
{
    const MsgArgs places{{"from", printablePath(move.from)}, {"to", printablePath(move.to)}};
    switch (move.kind) {
    case SaveMove::Kind::none:
    case SaveMove::Kind::inUse:
        return std::nullopt;
    case SaveMove::Kind::moved:
        return SaveMoveLine{L10n::m()("boot_save_moved", places)};
    case SaveMove::Kind::stayed:
        break;
    }
    MsgArgs args = places;
    // A link outranks the errno: settling reports a linked save as ELOOP, which saveProblemOf
    // would only class as other.
    args.emplace_back("why", move.link.empty() ? saveProblemText(saveProblemOf(move.error))
                                               : L10n::m()("save_why_link_stays", {{"link", printablePath(move.link)}}));
    return SaveMoveLine{L10n::m()("boot_save_stayed", args), true};
}

} // namespace qm
