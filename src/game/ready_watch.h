#pragma once

#include "game/upcoming.h"
#include "model/game_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qm {

// Remembers which crops and dishes were already seen ready, so each is told
// once. A crop is its plot, crop id and planting time; a dish its burner,
// recipe and start: harvested and planted again, a plot ripens anew.
class ReadyWatch {
public:
    // The crops and dishes ready in `events` that were not ready at the last
    // look, crops first, each in plot or burner order. What is gone from its
    // plot or burner is forgotten. The first look finds everything ready then.
    [[nodiscard]] std::vector<UpcomingEvent> newlyReady(const GameState& state, const std::vector<UpcomingEvent>& events,
                                                        std::int64_t now);

private:
    struct Job {
        UpcomingKind kind{UpcomingKind::crop};
        std::int64_t index{0};
        std::string id{};
        std::optional<std::int64_t> startedAt{};

        bool operator==(const Job&) const = default;
    };

    [[nodiscard]] static std::optional<Job> jobAt(const GameState& state, UpcomingKind kind, std::int64_t index);

    std::vector<Job> m_seen{};
};

} // namespace qm
