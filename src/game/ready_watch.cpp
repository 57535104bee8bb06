/*
 * Reports crops and dishes once as they become ready, by comparing due events with the jobs kept
 * in m_seen. newlyReady first drops jobs that have left their place, then looks up each due event
 * through jobAt. Jobs not yet remembered are stored and returned.
 */
#include "game/ready_watch.h"

#include <algorithm>
#include <tuple>

namespace qm {

std::optional<ReadyWatch::Job> ReadyWatch::jobAt(const GameState& state, UpcomingKind kind, std::int64_t index)
{
    if (index < 0) return std::nullopt;
    const auto at = static_cast<std::size_t>(index);
    if (kind == UpcomingKind::crop) {
        if (at >= state.slots.size() || state.slots[at].type != SlotType::plant) return std::nullopt;
        const PlotSlot& slot = state.slots[at];
        return Job{kind, index, slot.plantId.value_or(""), slot.plantedAt};
    }
    if (kind == UpcomingKind::dish) {
        const auto& burners = state.kitchen.burners;
        if (at >= burners.size() || !burners[at]) return std::nullopt;
        return Job{kind, index, burners[at]->recipeId, burners[at]->startedAt};
    }
    // Customers, quests and weather have no job, so newlyReady passes over their events.
    return std::nullopt;
}

std::vector<UpcomingEvent> ReadyWatch::newlyReady(const GameState& state, const std::vector<UpcomingEvent>& events,
                                                  std::int64_t now)
{
    // An emptied place gives no job, which is unequal to any stored one, so it is dropped like a
    // replanted plot.
    std::erase_if(m_seen, [&state](const Job& seen) { return jobAt(state, seen.kind, seen.index) != seen; });
    std::vector<UpcomingEvent> ready;
    for (const UpcomingEvent& event : events) {
        if (event.at > now) continue;
        const std::optional<Job> job = jobAt(state, event.kind, event.index);
        if (!job || std::find(m_seen.begin(), m_seen.end(), *job) != m_seen.end()) continue;
        // Stored at once, so a repeated event in the same list is skipped.
        m_seen.push_back(*job);
        ready.push_back(event);
    }
    std::sort(ready.begin(), ready.end(), [](const UpcomingEvent& a, const UpcomingEvent& b) {
        return std::tie(a.kind, a.index) < std::tie(b.kind, b.index);
    });
    return ready;
}

} // namespace qm
