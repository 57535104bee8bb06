/*
 * Turns the game state into coloured pieces of text, each paired with the words a screen reader
 * says, and folds those pieces into a tip or a spoken text. buildStatusSpans marks one piece with
 * tipBreak, and statusTip and statusSaid rely on that mark to begin their second line.
 * soonestReadyLine works apart from the pieces, from the upcoming events it is handed. untilQuest
 * gives the quest chip its wait when no quest is running.
 */
#include "panels/status_spans.h"

#include "config/plants.h"
#include "config/weather_items.h"
#include "game/farmer.h"
#include "game/garden.h"
#include "game/grow.h"
#include "game/inventory.h"
#include "game/slot_args.h"
#include "game/upcoming_texts.h"
#include "game/weather_forecast.h"
#include "l10n/catalog.h"
#include "l10n/l10n.h"
#include "l10n/plural.h"
#include "l10n/text_case.h"
#include "panels/theme.h"

#include <algorithm>

namespace qm {

namespace {

// Between the chips of the line.
constexpr std::string_view kSeparator = " · ";
// Between the chips said aloud: a screen reader pauses at a comma.
constexpr std::string_view kSaidPause = ", ";

// Adds up quantities, not kinds: 3 of one and 2 of another give 5, and an empty bag gives 0.
[[nodiscard]] std::int64_t bagTotal(const Bag& bag)
{
    std::int64_t total = 0;
    for (const auto& entry : bag) total += entry.second;
    return total;
}

// The chip of the selected seed: emoji, "×" and how many are held; in words, its name.
struct SeedChip {
    std::string text;
    std::string said;
};

[[nodiscard]] SeedChip seedChip(const GameState& state, const std::optional<std::string>& seed)
{
    const GameMessages& m = L10n::m();
    // An unset seed and an empty id both count as nothing selected; past this check the id can be
    // used freely.
    if (!seed || seed->empty()) return {m("ui_chip_none"), m("ui_said_no_seed")};
    // The beehive is an item, not a plant, so its count, emoji and name come from the item side
    // while any other id goes to the plant side.
    const bool hive = *seed == kBeehiveId;
    const std::int64_t held = hive ? itemCount(state, kBeehiveId) : stockCount(state, *seed);
    const ItemDef* hiveDef = hive ? items().find(kBeehiveId) : nullptr;
    const PlantDef* plant = hive ? nullptr : plants().find(*seed);
    // An id missing from its table shows "?" rather than following a null pointer.
    const std::string emoji = hiveDef != nullptr ? hiveDef->emoji : plant != nullptr ? plant->emoji : "?";
    const std::string name = hive ? itemName(kBeehiveId) : plantName(*seed);
    return {emoji + "×" + std::to_string(held), m("ui_said_seed", {{"name", name}, {"n", held}})};
}

} // namespace

std::vector<StatusSpan> buildStatusSpans(GameState& state, std::int64_t now,
                                         const std::optional<std::string>& selectedSeed)
{
    const GameMessages& m = L10n::m();
    std::vector<StatusSpan> spans;
    const auto plain = [&spans](std::string text, std::string said) {
        spans.push_back({std::move(text), std::string{theme::kFaint}, false, false, std::move(said)});
    };
    const auto green = [&spans](std::string text, std::string said) {
        spans.push_back({std::move(text), std::string{theme::kSuccess}, true, false, std::move(said)});
    };
    // The separator goes into the shown text only; statusSaid puts in its own pauses, so the
    // spoken words must come without one.
    const auto chip = [&plain](const std::string& text, std::string said) {
        plain(std::string{kSeparator} + text, std::move(said));
    };

    const WeatherDef& weather = weatherInfo(state, now);
    // The trailing space sets the weather off from the balance, which has no separator of its own.
    plain(weather.emoji + " ", weatherName(weather.id));
    green(std::to_string(state.credits) + "$", m("ui_said_balance", {{"credits", state.credits}}));
    const std::int64_t level = farmerLevel(state);
    const SeedChip seed = seedChip(state, selectedSeed);
    // Level and seed share one piece, so the pause between their spoken halves is written in here;
    // statusSaid only adds pauses between pieces.
    chip("lv" + std::to_string(level) + std::string{kSeparator} + seed.text,
         m("ui_said_level", {{"level", level}}) + std::string{kSaidPause} + seed.said);
    // Every chip from here on opens with the separator; the quest chip always comes.
    const std::size_t underWay = spans.size();

    if (const std::int64_t stock = bagTotal(state.inventory.stock); stock > 0) {
        chip("🧺" + std::to_string(stock), counted(m, "ui_said_stock", stock));
    }
    if (const std::int64_t dishes = bagTotal(state.inventory.pantry); dishes > 0) {
        chip("🍽️" + std::to_string(dishes), counted(m, "ui_said_dishes", dishes));
    }

    std::int64_t running = 0;
    std::int64_t ripe = 0;
    bool pests = false;
    for (std::size_t i = 0; i < state.slots.size(); ++i) {
        const PlotSlot& slot = state.slots[i];
        if (slot.type != SlotType::plant) continue;
        // Counts every planted plot, ripe ones included: 4 plants of which 1 is ripe show as 4
        // running and 1 ready.
        ++running;
        if (slotProgress(state, static_cast<std::int64_t>(i), now) >= 1.0) ++ripe;
        if (pestsFeeding(slot, now)) pests = true;
    }
    if (running > 0) chip(m("ui_chip_run", {{"n", running}}), counted(m, "ui_said_growing", running));
    if (ripe > 0) {
        // The separator gets a faint piece of its own so that only the ripe count turns green; its
        // empty words make statusSaid pass over it.
        chip("", "");
        green(m("ui_chip_ok", {{"n", ripe}}), counted(m, "ui_said_ready", ripe));
    }
    if (pests) chip("🐛", m("ui_said_pests"));

    const KitchenState& kitchen = state.kitchen;
    // A burner counts as soon as it holds a job, however far that job has come.
    const bool cooking =
        std::any_of(kitchen.burners.begin(), kitchen.burners.end(), [](const auto& job) { return job.has_value(); });
    if (cooking) chip("🍳", m("ui_said_cooking"));
    if (const auto waiting = static_cast<std::int64_t>(kitchen.counter.customers.size()); waiting > 0) {
        chip("🔔" + std::to_string(waiting), counted(m, "ui_said_customers", waiting));
    }

    // Both branches add a chip, which guarantees that a piece exists at underWay even when nothing
    // else is going on.
    if (state.quest) {
        const QuestState& quest = *state.quest;
        chip("Q" + std::to_string(quest.progress) + "/" + std::to_string(quest.need),
             m("ui_said_quest", {{"progress", quest.progress}, {"need", quest.need}}));
    } else {
        const std::string wait = untilQuest(state, now);
        chip("Q" + wait, m("ui_said_quest_wait", {{"dur", wait}}));
    }
    // Kept as an index because adding pieces can move the vector's storage. The mark falls on
    // whichever chip came first, such as the stock, or the quest when it is alone.
    spans[underWay].tipBreak = true;
    return spans;
}

std::string statusTip(const std::vector<StatusSpan>& spans)
{
    std::string tip;
    for (const StatusSpan& span : spans) {
        // The line break replaces the marked piece's separator, so " · 🧺12" becomes "🧺12" on a new
        // line. The cut is counted in bytes, which is right because the prefix was just matched
        // whole.
        if (span.tipBreak && span.text.starts_with(kSeparator)) {
            tip += "\n" + span.text.substr(kSeparator.size());
        } else {
            tip += span.text;
        }
    }
    return tip;
}

std::string statusSaid(const std::vector<StatusSpan>& spans)
{
    std::string said;
    bool first = true;
    for (const StatusSpan& span : spans) {
        // Handled before the empty check so that a marked piece without words would still open the
        // second line. Resetting first keeps that line from starting with a comma.
        if (span.tipBreak) {
            said += "\n";
            first = true;
        }
        if (span.said.empty()) continue;
        if (!first) said += kSaidPause;
        said += span.said;
        first = false;
    }
    return said;
}

std::optional<std::string> soonestReadyLine(const GameState& state, const std::vector<UpcomingEvent>& events,
                                            std::int64_t now)
{
    const std::optional<UpcomingEvent> soonest = soonestReady(events, now);
    if (!soonest) return std::nullopt;
    // Its wave: crops of its kind due within the same shown wait come with it.
    for (const ComingWave& wave : comingWaves(state, events, now)) {
        // A crop may sit anywhere in its wave, so all the wave's plots are searched; for other
        // kinds the wave's first event has to be the very one.
        const bool holds = wave.first.kind == soonest->kind &&
                           (soonest->kind == UpcomingKind::crop
                                ? std::find(wave.plots.begin(), wave.plots.end(), soonest->index) != wave.plots.end()
                                : wave.first.index == soonest->index);
        if (holds) return L10n::m()("ui_status_next", {{"what", waveWhat(state, wave)}, {"dur", wave.wait}});
    }
    return std::nullopt;
}

std::string untilQuest(const GameState& state, std::int64_t now)
{
    // Once the ready time has passed the wait stays at zero: ready at 100 and now 130 gives 0, not
    // -30.
    return formatDur(static_cast<double>(std::max<std::int64_t>(0, state.questReadyAt - now)));
}

} // namespace qm
