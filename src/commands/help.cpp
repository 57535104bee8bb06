/*
 * Passes the topic word, lower-cased or empty, and the farm's XP figures to the language
 * catalogue, then logs the page it returns line by line in each line's own style.
 */
#include "commands/help.h"

#include "game/farmer.h"
#include "l10n/l10n.h"
#include "l10n/text_case.h"

#include <string>

namespace qm {

void runHelp(CommandRouter& router, CommandArgs args)
{
    const std::string word = args.empty() ? std::string{} : lowered(args.front());
    const XpProgress progress = xpProgress(router.ctx().state);
    const HelpPage page = L10n::m().helpTopic(word, progress.into, progress.level, progress.maxed, progress.need);
    for (const HelpLine& line : page) router.log(line.text, line.style);
}

} // namespace qm
