#include "game/upcoming.h"

#include "game/grow.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace qm {

namespace {

// Beyond this a moment comes from a damaged save; kept so the cast stays defined.
constexpr double kLatestMoment = 1e17;

// The moment a crop planted at `plantedAt` ripens, given its grow time. A ripe
// crop's moment is never after now, a growing one's never at or before it, so
// the moment agrees with the plot's readiness at the edges.
std::int64_t ripeningMoment(std::int64_t plantedAt, double growMs, bool ready, std::int64_t now)
{
    const double moment = std::clamp(std::ceil(static_cast<double>(plantedAt) + growMs), -kLatestMoment, kLatestMoment);
    const auto at = static_cast<std::int64_t>(moment);
    return ready ? std::min(at, now) : std::max(at, now + 1);
}

} // namespace

std::vector<UpcomingEvent> upcomingEvents(const GameState& state, std::int64_t now)
{
    std::vector<UpcomingEvent> events;
    for (std::size_t i = 0; i < state.slots.size(); ++i) {
        const PlotSlot& slot = state.slots[i];
        if (slot.type != SlotType::plant) continue;
        const auto index = static_cast<std::int64_t>(i);
        const double growMs = effectiveGrowMs(state, index);
        if (!(growMs > 0.0)) continue;
        const std::int64_t plantedAt = slot.plantedAt.value_or(now);
        // As the plot's progress is read, so the two never disagree.
        const bool ready = (static_cast<double>(now) - static_cast<double>(plantedAt)) / growMs >= 1.0;
        events.push_back({UpcomingKind::crop, ripeningMoment(plantedAt, growMs, ready, now), index});
    }
    const auto& burners = state.kitchen.burners;
    for (std::size_t i = 0; i < burners.size(); ++i) {
        if (burners[i]) events.push_back({UpcomingKind::dish, burners[i]->readyAt, static_cast<std::int64_t>(i)});
    }
    const auto& customers = state.kitchen.counter.customers;
    for (std::size_t i = 0; i < customers.size(); ++i) {
        events.push_back({UpcomingKind::customer, customers[i].leavesAt, static_cast<std::int64_t>(i)});
    }
    if (!state.quest && state.questReadyAt > now) events.push_back({UpcomingKind::quest, state.questReadyAt, 0});
    events.push_back({UpcomingKind::weather, state.weather.nextAt, 0});

    std::stable_sort(events.begin(), events.end(), [](const UpcomingEvent& a, const UpcomingEvent& b) {
        return std::tie(a.at, a.kind, a.index) < std::tie(b.at, b.kind, b.index);
    });
    return events;
}

bool makesReady(UpcomingKind kind)
{
    return kind == UpcomingKind::crop || kind == UpcomingKind::dish || kind == UpcomingKind::quest;
}

std::optional<UpcomingEvent> soonestReady(const std::vector<UpcomingEvent>& events, std::int64_t now)
{
    const auto found = std::find_if(events.begin(), events.end(),
                                    [now](const UpcomingEvent& event) { return event.at > now && makesReady(event.kind); });
    if (found == events.end()) return std::nullopt;
    return *found;
}

} // namespace qm
