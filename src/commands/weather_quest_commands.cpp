/*
 * Answers the commands about the weather, the forecast and the quest by reading the shared context
 * and logging localized lines. The weather report leaves the state alone. The forecast may instead
 * switch the view to the upgrades desk, and the quest command may change the state and so ends
 * with a save.
 */
#include "commands/weather_quest_commands.h"

#include "game/quests.h"
#include "game/slot_args.h"
#include "game/upgrades.h"
#include "game/weather_forecast.h"
#include "l10n/catalog.h"
#include "l10n/l10n.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qm {

namespace {

// The longest wait the log bothers to spell out.
constexpr std::int64_t kLongestShownWaitMs = 2147483648;

} // namespace

void cmdWeather(CommandRouter& router, CommandArgs /*args*/)
{
    CommandContext& ctx = router.ctx();
    const std::int64_t now = ctx.clock();
    const WeatherDef& weather = weatherInfo(ctx.state, now);
    router.log(L10n::m()("weather_line", {{"emoji", weather.emoji},
                                          {"name", weatherName(weather.id)},
                                          {"blurb", weatherBlurb(weather.id)}}),
               "system");
    // A change already due shows as 0 rather than a negative wait, and a very distant one is
    // capped at 2147483648 ms, a little under 25 days.
    const std::int64_t wait = std::clamp<std::int64_t>(ctx.state.weather.nextAt - now, 0, kLongestShownWaitMs);
    router.log(L10n::m()("weather_changes_in", {{"dur", formatDur(static_cast<double>(wait))}}), "dim");
}

void cmdForecast(CommandRouter& router, CommandArgs /*args*/)
{
    CommandContext& ctx = router.ctx();
    const std::vector<std::string> lines = forecastStatusLines(ctx.state, ctx.clock(), ctx.random());
    // Tier 0 means the calendar is not owned. Only the first line is logged then, and the player
    // is taken to the place that sells it.
    if (upgradeTier(ctx.state, "weathercal") < 1) {
        // The locked notice; open the upgrades desk where the calendar is sold.
        if (!lines.empty()) router.log(lines.front(), "warning");
        ctx.toolsMode = "upgrades";
        ctx.view = "tools";
        return;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first line is styled as the heading, the second stands out as success and the rest
        // are dimmed, so the order of the returned lines matters.
        router.log(lines[i], i == 0 ? "system" : i == 1 ? "success" : "dim");
    }
}

void cmdQuest(CommandRouter& router, CommandArgs /*args*/)
{
    CommandContext& ctx = router.ctx();
    const std::int64_t now = ctx.clock();
    // Runs before questReadyAt is read below, because this call may change the quest state. The
    // same `now` serves both, so the wait shown fits the decision just made.
    const std::optional<QuestState> quest = ensureQuest(ctx.state, now, ctx.random());
    if (!quest) {
        // Floored at 0, so a ready time already past does not show as a negative wait.
        const std::int64_t wait = std::max<std::int64_t>(ctx.state.questReadyAt - now, 0);
        router.log(L10n::m()("quest_wait", {{"dur", formatDur(static_cast<double>(wait))}}), "system");
    } else {
        router.log(L10n::m()("quest_line", {{"label", quest->label}}), "system");
        router.log(L10n::m()("quest_progress_line", {{"progress", quest->progress},
                                                     {"need", quest->need},
                                                     {"reward", quest->reward},
                                                     {"xp", quest->xpReward}}),
                   "dim");
    }
    // Asking may have rolled the next quest or replaced a hopeless one.
    static_cast<void>(ctx.save());
}

} // namespace qm
