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
#include "l10n/l10n.h"
#include "l10n/text_case.h"
#include "panels/theme.h"

#include <algorithm>

namespace qm {

namespace {

// Between the chips of the line.
constexpr std::string_view kSeparator = " · ";

[[nodiscard]] std::int64_t bagTotal(const Bag& bag)
{
    std::int64_t total = 0;
    for (const auto& entry : bag) total += entry.second;
    return total;
}

// The chip of the selected seed: emoji, "×" and how many are held.
[[nodiscard]] std::string seedChip(const GameState& state, const std::optional<std::string>& seed)
{
    if (!seed || seed->empty()) return L10n::m()("ui_chip_none");
    if (*seed == kBeehiveId) {
        const ItemDef* hive = items().find(kBeehiveId);
        return (hive != nullptr ? hive->emoji : std::string{"?"}) + "×" + std::to_string(itemCount(state, kBeehiveId));
    }
    const PlantDef* plant = plants().find(*seed);
    return (plant != nullptr ? plant->emoji : std::string{"?"}) + "×" + std::to_string(stockCount(state, *seed));
}

} // namespace

std::vector<StatusSpan> buildStatusSpans(GameState& state, std::int64_t now,
                                         const std::optional<std::string>& selectedSeed)
{
    std::vector<StatusSpan> spans;
    const auto plain = [&spans](std::string text) { spans.push_back({std::move(text), std::string{theme::kFaint}, false}); };
    const auto green = [&spans](std::string text) { spans.push_back({std::move(text), std::string{theme::kSuccess}, true}); };
    const auto chip = [&plain](const std::string& text) { plain(std::string{kSeparator} + text); };

    plain(weatherInfo(state, now).emoji + " ");
    green(std::to_string(state.credits) + "$");
    chip("lv" + std::to_string(farmerLevel(state)) + std::string{kSeparator} + seedChip(state, selectedSeed));
    // Every chip from here on opens with the separator; the quest chip always comes.
    const std::size_t underWay = spans.size();

    if (const std::int64_t stock = bagTotal(state.inventory.stock); stock > 0) chip("🧺" + std::to_string(stock));
    if (const std::int64_t dishes = bagTotal(state.inventory.pantry); dishes > 0) {
        chip("🍽️" + std::to_string(dishes));
    }

    std::int64_t running = 0;
    std::int64_t ripe = 0;
    bool pests = false;
    for (std::size_t i = 0; i < state.slots.size(); ++i) {
        const PlotSlot& slot = state.slots[i];
        if (slot.type != SlotType::plant) continue;
        ++running;
        if (slotProgress(state, static_cast<std::int64_t>(i), now) >= 1.0) ++ripe;
        if (pestsFeeding(slot, now)) pests = true;
    }
    if (running > 0) chip(L10n::m()("ui_chip_run", {{"n", running}}));
    if (ripe > 0) {
        chip("");
        green(L10n::m()("ui_chip_ok", {{"n", ripe}}));
    }
    if (pests) chip("🐛");

    const KitchenState& kitchen = state.kitchen;
    const bool cooking =
        std::any_of(kitchen.burners.begin(), kitchen.burners.end(), [](const auto& job) { return job.has_value(); });
    if (cooking) chip("🍳");
    if (!kitchen.counter.customers.empty()) {
        chip("🔔" + std::to_string(kitchen.counter.customers.size()));
    }

    if (state.quest) {
        chip("Q" + std::to_string(state.quest->progress) + "/" + std::to_string(state.quest->need));
    } else {
        chip("Q" + untilQuest(state, now));
    }
    spans[underWay].tipBreak = true;
    return spans;
}

std::string statusTip(const std::vector<StatusSpan>& spans)
{
    std::string tip;
    for (const StatusSpan& span : spans) {
        if (span.tipBreak && span.text.starts_with(kSeparator)) {
            tip += "\n" + span.text.substr(kSeparator.size());
        } else {
            tip += span.text;
        }
    }
    return tip;
}

std::optional<std::string> soonestReadyLine(const GameState& state, const std::vector<UpcomingEvent>& events,
                                            std::int64_t now)
{
    const std::optional<UpcomingEvent> soonest = soonestReady(events, now);
    if (!soonest) return std::nullopt;
    const auto waitFor = [now](const UpcomingEvent& event) {
        return formatLongDur(static_cast<double>(event.at) - static_cast<double>(now));
    };
    const std::string dur = waitFor(*soonest);
    std::string what;
    if (soonest->kind != UpcomingKind::crop) {
        what = upcomingWhat(state, *soonest);
    } else {
        const auto cropOf = [&state](const UpcomingEvent& event) {
            return state.slots[static_cast<std::size_t>(event.index)].plantId;
        };
        std::vector<std::int64_t> plots;
        for (const UpcomingEvent& event : events) {
            if (event.kind == UpcomingKind::crop && event.at > now && cropOf(event) == cropOf(*soonest)
                && waitFor(event) == dur) {
                plots.push_back(event.index);
            }
        }
        std::sort(plots.begin(), plots.end());
        what = cropPlotsText(state, plots);
    }
    return L10n::m()("ui_status_next", {{"what", what}, {"dur", dur}});
}

std::string untilQuest(const GameState& state, std::int64_t now)
{
    return formatDur(static_cast<double>(std::max<std::int64_t>(0, state.questReadyAt - now)));
}

} // namespace qm
