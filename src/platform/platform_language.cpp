/*
 * Picks the language tag from the environment; a variable set to nothing counts as unset.
 */
#include "platform/platform_language.h"

#include <cstdlib>

namespace qm {

std::string platformLanguage()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return "en";
}

} // namespace qm
