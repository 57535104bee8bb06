/*
 * Joins one language's words with the farmer's numbers into the level page, adding no space
 * between a prefix and its number.
 */
#include "l10n/help_level.h"

#include "config/progression.h"

#include <string>

namespace qm {

HelpPage buildHelpLevelPage(const HelpLevelTexts& texts, std::int64_t into, std::int64_t level, bool maxed,
                            std::int64_t need)
{
    HelpPage page{
        {std::string{texts.title}, "system"},
        {std::string{texts.youAre} + std::to_string(level) + " / " + std::to_string(farmerMaxLevel), "success"},
    };
    // Only the else branch reads into and need, so their values do not matter once maxed is true.
    if (maxed) {
        page.push_back({std::string{texts.maxed}, "dim"});
    } else {
        page.push_back({std::string{texts.progress} + std::to_string(into) + "/" + std::to_string(need) + " xp", "dim"});
    }
    page.push_back({"", "dim"});
    for (const std::string_view tip : texts.tips) page.push_back({std::string{tip}, "dim"});
    return page;
}

} // namespace qm
