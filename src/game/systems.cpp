/*
 * Advances the farm by one beat, running the subsystems over the same state, time and random
 * source and joining their log lines in the order they ran. That order also fixes which system
 * takes its random draws first, so moving a step changes the results for a given sequence.
 * maybeSpawnPests is one of these steps, but it limits itself through state.lastPestCheck and can
 * be called on every beat.
 */
#include "game/systems.h"

#include <iterator>
#include <utility>

#include "config/plants.h"
#include "config/upgrades.h"
#include "game/garden.h"
#include "game/grow.h"
#include "game/kitchen.h"
#include "game/neighbour_gift.h"
#include "game/quests.h"
#include "game/soil.h"
#include "game/upgrades.h"
#include "game/weather_forecast.h"
#include "l10n/catalog.h"
#include "l10n/l10n.h"

namespace qm {

namespace {

void append(std::vector<GameLogLine>& lines, std::vector<GameLogLine> more)
{
    lines.insert(lines.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace

std::vector<GameLogLine> tickWorldSystems(GameState& state, std::int64_t now, Random& random)
{
    const GameMessages& m = L10n::m();
    std::vector<GameLogLine> lines;

    // Weather turns before the pest step, which looks up the current weather for its chance.
    WeatherRotateResult rotation = maybeRotateWeather(state, now, random);
    if (rotation.changedTo) {
        const WeatherDef& weather = *rotation.changedTo;
        lines.push_back({m("weather_changed", {{"emoji", weather.emoji},
                                               {"name", weatherName(weather.id)},
                                               {"blurb", weatherBlurb(weather.id)}}),
                         "system"});
    }
    append(lines, std::move(rotation.lines));

    append(lines, tickShoo(state, now));
    append(lines, maybeSpawnPests(state, now, random));
    append(lines, tickSoilRegen(state, now));
    append(lines, tickKitchen(state, now, random));

    // Noted before ensureQuest runs, so a quest is announced only in the beat it appears.
    const bool hadQuest = state.quest.has_value();
    ensureQuest(state, now, random);
    if (!hadQuest && state.quest) {
        const QuestState& quest = *state.quest;
        lines.push_back(
            {m("quest_new", {{"label", quest.label}, {"reward", quest.reward}, {"xp", quest.xpReward}}), "system"});
    }
    // Last, so a dish that burned in this very beat counts as gone.
    append(lines, tickNeighbourGift(state));
    return lines;
}

std::vector<GameLogLine> maybeSpawnPests(GameState& state, std::int64_t now, Random& random)
{
    ensureMeta(state, now);
    // After a check at 100000 the next is due at 150000. A longer gap still brings one check,
    // since the stamp jumps to now and missed intervals are not made up.
    if (now - state.lastPestCheck < pestCheckIntervalMs) {
        return {};
    }
    state.lastPestCheck = now;
    const WeatherDef& weather = weatherInfo(state, now);
    // Hives shield their neighbours by the tier stored as is; a value the hive
    // has no tier for shields nothing.
    const double hiveShield = hivePestMultForTier(state.upgrades.get(kHiveUpgradeId));

    std::vector<GameLogLine> lines;
    for (std::size_t i = 0; i < state.slots.size(); ++i) {
        const PlotSlot& plot = state.slots[i];
        if (plot.type != SlotType::plant || plot.pest) {
            continue;
        }
        // A crop we do not know (a damaged save) never grows, so nothing comes for it.
        const PlantDef* crop = plants().find(plot.plantId.value_or(""));
        const auto index = static_cast<std::int64_t>(i);
        // The null test also guards crop->emoji in the log line below.
        if (crop == nullptr || slotProgress(state, index, now) >= 1.0) {
            continue;
        }
        // A soil at 1.5 under weather at 0.1 gives 0.15; a shield of 0.5 makes that 0.075. The
        // shield applies once, however many hives stand next to the plot.
        double chance = soilPestMult(plot) * weather.pestChance;
        if (hasHiveNeighbor(state, index)) {
            chance *= hiveShield;
        }
        if (random.nextDouble() < chance) {
            state.slots[i].pest = true;
            lines.push_back({L10n::m()("pests_spawned", {{"emoji", crop->emoji}, {"n", index + 1}}), "warning"});
        }
    }
    return lines;
}

} // namespace qm
