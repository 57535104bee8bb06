/*
 * Answers a program's command line in a fixed order: the save transfer options first, then
 * "--help" or "--version" standing alone, then the program's own options checked against its
 * table. Whatever is settled here comes back as an exit code; otherwise the caller gets the
 * options to carry out. Every refusal goes through one helper, so the usage follows each on the
 * error stream.
 */
#include "state/program_options.h"

#include "config/build_settings.h"
#include "l10n/app_lang.h"
#include "l10n/messages.h"
#include "state/printable_path.h"
#include "state/save_places.h"
#include "state/save_transfer_option.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace qm {

namespace {

constexpr std::string_view kHelp = "--help";
constexpr std::string_view kVersion = "--version";

// The usage names the save this player's start would use.
std::string usage(const GameMessages& texts, const ProgramOptions& program)
{
    return texts(program.usageKey, {{"save", printablePath(supportDir() / kSaveFileName)}});
}

OptionsRead refused(std::ostream& err, const GameMessages& texts, const ProgramOptions& program,
                    const std::optional<std::string>& why = std::nullopt)
{
    // Without a reason the usage stands alone, as when "--help" comes with other words.
    if (why) err << *why << "\n";
    err << usage(texts, program);
    return OptionsRead{EXIT_FAILURE, {}};
}

} // namespace

OptionsRead readProgramOptions(std::span<const std::string_view> args, const ProgramOptions& program,
                               std::string_view platformLanguage, std::ostream& out, std::ostream& err)
{
    // Comes before the checks below, which would refuse a transfer word missing from the program's
    // own table.
    if (const std::optional<int> code = runSaveTransferOption(args, platformLanguage, out, err)) {
        return OptionsRead{code, {}};
    }
    const GameMessages& texts = GameMessages::forLang(app_lang::fromPlatformLanguage(platformLanguage));
    if (args.size() == 1 && args.front() == kHelp) {
        out << usage(texts, program);
        return OptionsRead{EXIT_SUCCESS, {}};
    }
    if (args.size() == 1 && args.front() == kVersion) {
        out << kGameVersion << "\n";
        return OptionsRead{EXIT_SUCCESS, {}};
    }
    // Known, but not with other words: the usage says how.
    if (std::any_of(args.begin(), args.end(), [](std::string_view word) { return word == kHelp || word == kVersion; })) {
        // This looks at every word, so "--help" is refused even where it would be an option's
        // value.
        return refused(err, texts, program);
    }
    // The options read hold views into the words of `args`, so those characters must outlive the
    // result. A repeated option is kept once for each time it was given.
    OptionsRead read;
    for (std::size_t at = 0; at < args.size(); ++at) {
        const std::string_view word = args[at];
        const auto own = std::find_if(program.own.begin(), program.own.end(),
                                      [word](const OwnOption& option) { return option.word == word; });
        const MsgArgs said{{"program", program.program}, {"option", word}};
        if (own == program.own.end()) return refused(err, texts, program, texts("cli_unknown_option", said));
        if (!own->takesValue) {
            read.own.push_back(GivenOption{word, {}});
            continue;
        }
        if (at + 1 >= args.size()) return refused(err, texts, program, texts("cli_needs_value", said));
        // The next word is taken as the value unchecked, even if it names an option itself, and
        // the step past it keeps it from being read as one.
        read.own.push_back(GivenOption{word, args[++at]});
    }
    return read;
}

} // namespace qm
