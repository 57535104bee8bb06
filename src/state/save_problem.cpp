/*
 * Sorts an errno into a few kinds of problem, then words that kind in the current language. The
 * errno stays in the result, so the texts for a link and for other can show its name.
 */
#include "state/save_problem.h"

#include "l10n/l10n.h"
#include "state/printable_path.h"

#include <cerrno>
#include <cstring>

namespace qm {

SaveProblem saveProblemOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return {SaveProblem::Kind::noSpace, error};
    case EACCES:
    case EPERM:
    case EROFS:
        return {SaveProblem::Kind::noPermission, error};
    default:
        return {SaveProblem::Kind::other, error};
    }
}

SaveProblem saveProblemOf(int error, const std::filesystem::path& link)
{
    // A link wins over the errno's own class: EACCES with a link gives Kind::link, not
    // noPermission.
    if (link.empty()) return saveProblemOf(error);
    return {SaveProblem::Kind::link, error, printablePath(link)};
}

std::string saveProblemText(const SaveProblem& problem)
{
    switch (problem.kind) {
    case SaveProblem::Kind::noSpace:
        return L10n::m()("save_why_no_space");
    case SaveProblem::Kind::noPermission:
        return L10n::m()("save_why_no_permission");
    // saveProblemOf never yields this kind; a caller has to set it.
    case SaveProblem::Kind::notOurs:
        return L10n::m()("save_why_not_ours");
    case SaveProblem::Kind::link:
        return L10n::m()("save_why_link", {{"link", problem.where}, {"code", errorName(problem.error)}});
    case SaveProblem::Kind::other:
        break;
    }
    return L10n::m()("save_why_other", {{"code", errorName(problem.error)}});
}

std::string errorName(int error)
{
    // The glibc call returns null for a number it does not know; that and 0 both read "?".
    const char* name = error != 0 ? ::strerrorname_np(error) : nullptr;
    return name != nullptr ? name : "?";
}

} // namespace qm
