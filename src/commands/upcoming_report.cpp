/*
 * Builds the answer to "next" from the game state and one list of upcoming events. Crops and
 * dishes already due are picked from that list, customers and the empty field are read straight
 * from the state, and what is still to come is added last. Each helper appends its own lines to a
 * shared vector, so the order of the calls is the order on screen. The command handler then logs
 * the result line by line.
 */
#include "commands/upcoming_report.h"

#include "config/plants.h"
#include "game/garden.h"
#include "game/inventory.h"
#include "game/kitchen.h"
#include "game/slot_args.h"
#include "game/upcoming.h"
#include "game/upcoming_texts.h"
#include "l10n/l10n.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace qm {

namespace {

// A line and the command that deals with it, as the terminal's panels end a row.
GameLogLine withCommand(std::string text, const std::string& command, std::string style)
{
    // An empty command leaves the text without the arrow, for rows where there is nothing to type.
    if (!command.empty()) text += "  › " + command;
    return GameLogLine{std::move(text), std::move(style)};
}

// The index counts from 0 and is not checked here, so it must come from an event or list made for
// this same state.
const PlotSlot& plotOf(const GameState& state, std::int64_t index)
{
    return state.slots[static_cast<std::size_t>(index)];
}

// What a pest-bound ripe plot asks for: spray while there is pesticide, else a shoo unless one runs.
std::string pestCommand(const GameState& state, std::int64_t index, std::int64_t now)
{
    // Plots are numbered from 1 for the player, so index 2 becomes "spray 3" or "shoo 3".
    const std::string n = std::to_string(index + 1);
    if (itemCount(state, "pesticide") >= 1) return "spray " + n;
    return shooRunning(plotOf(state, index), now) ? std::string{} : "shoo " + n;
}

void addRipeCrops(std::vector<GameLogLine>& lines, const GameState& state, const std::vector<UpcomingEvent>& events,
                  std::int64_t now)
{
    std::vector<std::int64_t> harvestable;
    std::vector<std::int64_t> pestBound;
    for (const UpcomingEvent& event : events) {
        // An event due exactly now counts as ready; later ones are left for addComing.
        if (event.kind != UpcomingKind::crop || event.at > now) continue;
        (pestsFeeding(plotOf(state, event.index), now) ? pestBound : harvestable).push_back(event.index);
    }
    // Sorting puts the plots in field order, whatever order the events came in. For the pest-bound
    // ones it also settles which plot the command names.
    std::sort(harvestable.begin(), harvestable.end());
    std::sort(pestBound.begin(), pestBound.end());
    const GameMessages& m = L10n::m();
    if (!harvestable.empty()) {
        lines.push_back(withCommand(m("crops_ready", {{"crops", cropPlotsText(state, harvestable)}}), "harvest", "success"));
    }
    if (!pestBound.empty()) {
        // One line lists all the pest-bound plots, but the command deals with the lowest one only:
        // indexes 4 and 1 sort to 1 and 4, giving "spray 2" while there is pesticide.
        lines.push_back(withCommand(m("next_pests_ripe", {{"crops", cropPlotsText(state, pestBound)}}),
                                    pestCommand(state, pestBound.front(), now), "warning"));
    }
}

void addDoneDishes(std::vector<GameLogLine>& lines, const GameState& state, const std::vector<UpcomingEvent>& events,
                   std::int64_t now)
{
    for (const UpcomingEvent& event : events) {
        if (event.kind != UpcomingKind::dish || event.at > now) continue;
        // The burner is dereferenced without a test, which relies on dish events being made only
        // for burners that hold a job. The events must therefore come from this same state.
        const BurnerJob& job = *state.kitchen.burners[static_cast<std::size_t>(event.index)];
        const auto [emoji, name] = dishLook(job.recipeId);
        const bool burned = job.succeeded == false;
        // Done and burned dishes both end in "claim", since that command also clears burned ones
        // off the burner; only the text and the style differ.
        lines.push_back(withCommand(L10n::m()(burned ? "next_dish_burned" : "next_dish_done",
                                              {{"n", event.index + 1}, {"emoji", emoji}, {"name", name}}),
                                    "claim", burned ? "warning" : "success"));
    }
}

// Customers whose patience has run out are gone at the next beat.
void addWaitingCustomers(std::vector<GameLogLine>& lines, const GameState& state, std::int64_t now)
{
    std::int64_t waiting = 0;
    bool servable = false;
    for (const Customer& customer : state.kitchen.counter.customers) {
        if (customer.leavesAt <= now) continue;
        ++waiting;
        // One customer who can be served is enough for "serve". With 2 of a dish in the pantry, a
        // customer wanting 3 does not count, but another wanting 2 does. Each customer is checked
        // against the full pantry, not against what earlier ones would leave.
        servable = servable || pantryCount(state, customer.recipeId) >= customer.qty;
    }
    if (waiting == 0) return;
    // Serving needs the dish in the pantry; without it the kitchen is where to go.
    lines.push_back(withCommand(L10n::m()("next_customers", {{"n", waiting}}), servable ? "serve" : "kitchen", "success"));
}

// Nothing planted: where the first seed can go, or the shop when there is none.
void addEmptyField(std::vector<GameLogLine>& lines, const GameState& state)
{
    const bool growing = std::any_of(state.slots.begin(), state.slots.end(),
                                     [](const PlotSlot& slot) { return slot.type == SlotType::plant; });
    if (growing) return;
    std::string command;
    // A field with no plants may still have no free plot, for instance when obstacles fill it. The
    // command then stays empty and the line only states the fact.
    if (const std::int64_t plot = findEmptySlot(state); plot >= 0) {
        const std::vector<std::string>& ids = plantIds();
        // Takes the first kind in plantIds order that is in stock. With the free plot at index 0
        // the command becomes "plant", that id and "1".
        const auto seed = std::find_if(ids.begin(), ids.end(), [&state](const std::string& id) { return stockCount(state, id) > 0; });
        command = seed != ids.end() ? "plant " + *seed + " " + std::to_string(plot + 1) : std::string{"shop"};
    }
    lines.push_back(withCommand(L10n::m()("next_field_empty"), command, "system"));
}

void addComing(std::vector<GameLogLine>& lines, const GameState& state, const std::vector<UpcomingEvent>& events,
               std::int64_t now)
{
    // Due events were told above, so the waves are built with the same `now`; a different time
    // could repeat an event or drop it.
    for (const ComingWave& wave : comingWaves(state, events, now)) {
        lines.push_back({L10n::m()("next_in", {{"what", waveWhat(state, wave)}, {"dur", wave.wait}}), "dim"});
    }
}

} // namespace

std::vector<GameLogLine> upcomingReport(const GameState& state, std::int64_t now)
{
    // Fetched once and shared by the helpers, so they all judge the same events against the same
    // moment.
    const std::vector<UpcomingEvent> events = upcomingEvents(state, now);
    std::vector<GameLogLine> lines;
    addRipeCrops(lines, state, events, now);
    addDoneDishes(lines, state, events, now);
    addWaitingCustomers(lines, state, now);
    addEmptyField(lines, state);
    addComing(lines, state, events, now);
    return lines;
}

void cmdNext(CommandRouter& router, CommandArgs /*args*/)
{
    for (GameLogLine& line : upcomingReport(router.ctx().state, router.ctx().clock())) {
        router.log(std::move(line.text), line.style);
    }
}

} // namespace qm
