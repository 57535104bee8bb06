#include "panels/spoken_names.h"

#include "l10n/catalog.h"
#include "l10n/joined.h"
#include "l10n/l10n.h"
#include "l10n/text_case.h"
#include "panels/emoji_runs.h"

#include <vector>

namespace qm {

namespace {

constexpr const char* kLock = "🔒";
// The value of a listing that cannot be bought yet.
constexpr const char* kNoPrice = "—";

// The meta without its lock: a locked row says "locked" in words instead.
std::string metaWithoutLock(const std::string& meta)
{
    std::string kept;
    for (const TextRun& run : splitEmojiRuns(meta)) {
        if (!(run.emoji && run.text == kLock)) kept += run.text;
    }
    return std::string{trimmed(kept)};
}

// The parts that say something, joined as a screen reader pauses between them.
std::string said(const std::vector<std::string>& parts)
{
    std::vector<std::string> kept;
    for (const std::string& part : parts) {
        if (!part.empty()) kept.push_back(part);
    }
    return joined(kept, ", ");
}

} // namespace

std::string spokenName(const SeedButton& seed)
{
    return said({seed.name, "×" + std::to_string(seed.qty), seed.selected ? L10n::m()("ui_said_selected") : ""});
}

std::string spokenName(const PanelRow& row)
{
    return said({row.label, row.locked ? L10n::m()("ui_said_locked") : "", metaWithoutLock(row.meta.value_or("")),
                 row.value == kNoPrice ? "" : row.value});
}

std::string spokenName(const BurnerRow& burner)
{
    const GameMessages& m = L10n::m();
    // Still on the fire, the status is the bare time left.
    const bool cooking = !burner.idle && !burner.done;
    return said({m("ui_said_burner", {{"n", burner.index + 1}}), burner.idle ? "" : burner.name,
                 cooking ? m("ui_said_left", {{"left", burner.status}}) : burner.status});
}

std::string spokenName(const CustomerCard& customer)
{
    return said({customer.name, customer.wanted(), customer.pay,
                 customer.statusWords + L10n::m()("ui_said_left", {{"left", customer.statusTime}})});
}

std::string spokenName(const PantryChip& chip)
{
    return recipeName(chip.recipeId) + chip.count;
}

} // namespace qm
