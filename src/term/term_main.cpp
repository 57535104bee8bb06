// The terminal edition's entry: options, then a prompt (a terminal) or a piped run.
#include "l10n/app_lang.h"
#include "l10n/l10n.h"
#include "l10n/message_texts.h"
#include "l10n/messages.h"
#include "platform/clock.h"
#include "platform/desktop_shell.h"
#include "platform/platform_language.h"
#include "state/game_controller.h"
#include "state/program_options.h"
#include "term/interactive_session.h"
#include "term/loop_dispatcher.h"
#include "term/piped_session.h"
#include "term/second_timer.h"
#include "term/stop_signals.h"

#include <array>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// The terminal edition's one option of its own; the others both programs share.
constexpr std::array kTermOwnOptions{qm::OwnOption{"--dump-catalog", true}};
constexpr qm::ProgramOptions kTermOptions{"quillmoss-term", "term_usage", kTermOwnOptions};

// Usage and option errors speak the system's language: no save is open yet.
const qm::GameMessages& cliTexts()
{
    return qm::GameMessages::forLang(qm::app_lang::fromPlatformLanguage(qm::platformLanguage()));
}

int dumpCatalog(std::string_view lang)
{
    std::span<const qm::MessageText> texts;
    if (lang == "en") {
        texts = qm::englishMessageTexts();
    } else if (lang == "pl") {
        texts = qm::polishMessageTexts();
    } else {
        std::cerr << cliTexts()("term_no_catalog", {{"lang", std::string{lang}}}) << "\n";
        return EXIT_FAILURE;
    }
    nlohmann::ordered_json catalog = nlohmann::ordered_json::object();
    for (const qm::MessageText& text : texts) catalog[std::string{text.key}] = std::string{text.text};
    std::cout << catalog.dump(2) << "\n";
    return EXIT_SUCCESS;
}

// Typed letters and the widths of printed text are read in the locale's encoding;
// the game's texts are UTF-8.
void useUtf8Text()
{
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

int play()
{
    qm::installStopSignals();
    const qm::SystemClock clock;
    qm::LoopDispatcher dispatcher;
    qm::NullDesktopShell shell;
    qm::SecondTimer timer{clock};

    qm::GameBoot boot = qm::GameController::boot(qm::BootPorts{clock, dispatcher, shell, timer, qm::platformLanguage()});
    if (!boot.controller) {
        std::cerr << boot.refusal.value_or("") << "\n";
        return EXIT_FAILURE;
    }

    const qm::SessionPorts ports{*boot.controller, dispatcher, timer};
    useUtf8Text();
    if (isatty(STDIN_FILENO) != 0) {
        const char* noColour = std::getenv("NO_COLOR");
        runInteractiveSession(ports, noColour == nullptr && isatty(STDOUT_FILENO) != 0);
    } else {
        runPipedSession(ports);
    }
    // The game's last state must be on disk before the player is told the game is over.
    const qm::SaveOutcome saved = boot.controller->settleSaves();
    if (saved) std::cerr << qm::L10n::m()("term_save_lost", {{"why", qm::saveProblemText(*saved)}}) << "\n";
    boot.controller.reset();
    return saved ? EXIT_FAILURE : EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const qm::OptionsRead read =
        qm::readProgramOptions(args, kTermOptions, qm::platformLanguage(), std::cout, std::cerr);
    if (read.exitCode) return *read.exitCode;
    if (read.own.empty()) return play();
    // Its one own option, given once.
    if (read.own.size() == 1) return dumpCatalog(read.own.front().value);
    std::cerr << cliTexts()(kTermOptions.usageKey);
    return EXIT_FAILURE;
}
