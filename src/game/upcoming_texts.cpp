/*
 * Words coming events for the player. comingWaves joins future crop events into waves, and
 * waveWhat words each wave, through cropPlotsText for crops and upcomingWhat for the rest. Events
 * carry indexes and not the things themselves, so they must be built from the same state that is
 * passed here, before a plot, burner or customer changes.
 */
#include "game/upcoming_texts.h"

#include "config/plants.h"
#include "config/recipes.h"
#include "game/slot_args.h"
#include "game/weather_forecast.h"
#include "l10n/catalog.h"
#include "l10n/joined.h"
#include "l10n/l10n.h"

#include <algorithm>

namespace qm {

std::string cropPlotsText(const GameState& state, const std::vector<std::int64_t>& plots)
{
    struct Group {
        std::string plantId;
        std::string text;
    };
    std::vector<Group> groups;
    for (const std::int64_t index : plots) {
        // Indexes outside the field are dropped without a trace in the text.
        if (index < 0 || index >= static_cast<std::int64_t>(state.slots.size())) continue;
        const std::string plantId = state.slots[static_cast<std::size_t>(index)].plantId.value_or("");
        // Groups keep the order in which their crop first appears. Plots 0, 2 and 1 holding wheat,
        // carrot and wheat read as wheat @1 @2, then carrot @3.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.plantId == plantId; });
        if (group == groups.end()) {
            const PlantDef* plant = plants().find(plantId);
            groups.push_back({plantId, (plant != nullptr ? plant->emoji : std::string{"?"}) + " " + plantName(plantId)});
            // push_back may move the storage, so the iterator is taken anew.
            group = groups.end() - 1;
        }
        group->text += " @" + std::to_string(index + 1);
    }
    std::vector<std::string> texts;
    texts.reserve(groups.size());
    for (Group& group : groups) texts.push_back(std::move(group.text));
    return joined(texts, " · ");
}

std::optional<std::string> ripeningLine(const GameState& state, const std::vector<std::int64_t>& plots)
{
    if (plots.empty()) return std::nullopt;
    return L10n::m()("crops_ready", {{"crops", cropPlotsText(state, plots)}});
}

std::pair<std::string, std::string> dishLook(const std::string& recipeId)
{
    const RecipeDef* recipe = recipes().find(recipeId);
    // An unknown recipe shows its raw id, so the line still names something.
    if (recipe == nullptr) return {"?", recipeId};
    return {recipe->emoji, recipeName(recipeId)};
}

std::string upcomingWhat(const GameState& state, const UpcomingEvent& event)
{
    const GameMessages& m = L10n::m();
    switch (event.kind) {
    case UpcomingKind::dish: {
        // The burner is read without a check, so a dish event must point at one that is still
        // occupied.
        const auto [emoji, name] = dishLook(state.kitchen.burners[static_cast<std::size_t>(event.index)]->recipeId);
        return m("next_dish", {{"emoji", emoji}, {"name", name}, {"n", event.index + 1}});
    }
    case UpcomingKind::customer: {
        const Customer& customer = state.kitchen.counter.customers[static_cast<std::size_t>(event.index)];
        return m("next_customer",
                 {{"face", customer.face}, {"customer", customer.name}, {"emoji", dishLook(customer.recipeId).first}});
    }
    case UpcomingKind::quest:
        return m("next_quest");
    case UpcomingKind::weather: {
        const std::vector<std::string>& forecast = state.weather.forecast;
        return m("next_weather", {{"emoji", weatherEmoji(state.weather.id)},
                                  {"next", forecast.empty() ? std::string{"❓"} : weatherEmoji(forecast.front())}});
    }
    case UpcomingKind::crop:
        break;
    }
    return cropPlotsText(state, {event.index});
}

std::vector<ComingWave> comingWaves(const GameState& state, const std::vector<UpcomingEvent>& events,
                                    std::int64_t now)
{
    const auto cropOf = [&state](const UpcomingEvent& event) {
        return state.slots[static_cast<std::size_t>(event.index)].plantId;
    };
    std::vector<ComingWave> waves;
    for (const UpcomingEvent& event : events) {
        if (event.at <= now) continue;
        // Subtracting as doubles keeps extreme times from overflowing an integer.
        std::string wait = formatLongDur(static_cast<double>(event.at) - static_cast<double>(now));
        if (event.kind != UpcomingKind::crop) {
            waves.push_back({event, std::move(wait)});
            continue;
        }
        // Crops join when their waits read the same, not when their moments are equal. From an
        // hour up the seconds are not shown, so 3600 s and 3605 s both read as 1h0m and share a
        // wave, while 45 s and 46 s stay apart. The wave keeps its first event, which is the
        // soonest when the events come sorted.
        const auto wave = std::find_if(waves.begin(), waves.end(), [&](const ComingWave& w) {
            return w.first.kind == UpcomingKind::crop && cropOf(w.first) == cropOf(event) && w.wait == wait;
        });
        if (wave != waves.end()) {
            wave->plots.push_back(event.index);
        } else {
            waves.push_back({event, std::move(wait), {event.index}});
        }
    }
    // Plots were added in event order; sorting lists them by number and leaves the order of the
    // waves alone.
    for (ComingWave& wave : waves) std::sort(wave.plots.begin(), wave.plots.end());
    return waves;
}

std::string waveWhat(const GameState& state, const ComingWave& wave)
{
    return wave.first.kind == UpcomingKind::crop ? cropPlotsText(state, wave.plots) : upcomingWhat(state, wave.first);
}

} // namespace qm
