#include "state/save_transfer_option.h"

#include "l10n/app_lang.h"
#include "l10n/l10n.h"
#include "state/save_move_line.h"
#include "state/save_transfer.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace qm {

namespace {

constexpr std::string_view kExport = "--export";
constexpr std::string_view kImport = "--import";
constexpr std::string_view kForce = "--force";

bool isOptionWord(std::string_view word)
{
    return word == kExport || word == kImport || word == kForce;
}

struct TransferWords {
    std::string_view option{};
    std::string file{};
    bool force{false};
};

// The words as one transfer, or the line that says what is wrong with them.
std::optional<std::string> readWords(std::span<const std::string_view> args, TransferWords& words)
{
    const GameMessages& m = L10n::m();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view word = args[i];
        if (word == kForce) {
            words.force = true;
            continue;
        }
        if (word != kExport && word != kImport) return m("transfer_bad_word", {{"option", word}});
        if (!words.option.empty()) return m("transfer_one_at_a_time");
        words.option = word;
        // A file is never taken from the next option's word.
        if (i + 1 >= args.size() || isOptionWord(args[i + 1]) || args[i + 1].empty()) {
            return m("transfer_needs_file", {{"option", word}});
        }
        words.file = std::string{args[++i]};
    }
    if (words.force && words.option == kImport) return m("transfer_force_export_only");
    return std::nullopt;
}

} // namespace

std::optional<int> runSaveTransferOption(std::span<const std::string_view> args, std::string_view platformLanguage,
                                         std::ostream& out, std::ostream& err)
{
    const bool asked = std::any_of(args.begin(), args.end(),
                                   [](std::string_view word) { return word == kExport || word == kImport; });
    if (!asked) return std::nullopt;
    // No save is open: the system's language speaks.
    L10n::setLang(app_lang::fromPlatformLanguage(platformLanguage));

    TransferWords words;
    if (const std::optional<std::string> wrong = readWords(args, words)) {
        err << *wrong << "\n";
        return EXIT_FAILURE;
    }
    const SystemClock clock;
    // The save is looked for where the game would play it, moved there first
    // as at any start. The import takes the lock again itself.
    SettledFolder settled = settleSaveFolder(savePlaces());
    settled.lock.reset();
    if (const std::optional<SaveMoveLine> move = saveMoveLine(settled.move)) {
        (move->warning ? err : out) << move->text << "\n";
    }
    const SaveTransfer transfer = words.option == kExport ? exportSave(settled.dir, words.file, words.force)
                                                          : importSave(settled.dir, words.file, clock);
    (transfer.ok ? out : err) << transfer.line << "\n";
    return transfer.ok ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace qm
