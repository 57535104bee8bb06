/*
 * Answers `--help` itself, in the platform's language and only as the sole argument; any other
 * argument list, an empty one included, goes to the save transfer, whose answer is returned
 * unchanged.
 */
#include "app/windowless_options.h"

#include "l10n/app_lang.h"
#include "l10n/messages.h"
#include "platform/platform_language.h"
#include "state/save_transfer_option.h"

#include <cstdlib>
#include <iostream>

namespace qm {

std::optional<int> answerWindowlessOption(std::span<const std::string_view> args)
{
    if (args.size() == 1 && args.front() == "--help") {
        std::cout << GameMessages::forLang(app_lang::fromPlatformLanguage(platformLanguage()))("window_usage");
        return EXIT_SUCCESS;
    }
    return runSaveTransferOption(args, platformLanguage(), std::cout, std::cerr);
}

} // namespace qm
