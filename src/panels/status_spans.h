#pragma once

#include "game/upcoming.h"
#include "model/game_state.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qm {

// One piece of the title bar's status line.
struct StatusSpan {
    std::string text;
    std::string colour;
    bool medium{false};
    // In the tip, what is under way starts a line of its own here, in place of the separator.
    bool tipBreak{false};
    // The piece in words, as a screen reader says it; empty where it says nothing of its own.
    std::string said{};

    bool operator==(const StatusSpan&) const = default;
};

// The status line: weather, money, level and the selected seed, then whatever
// is under way — stock, dishes, crops, pests, burners, customers, the quest.
// The kitchen and the quest are read as they are: the caller brings them up to
// date. Reading the weather repairs an unknown one, as everywhere.
[[nodiscard]] std::vector<StatusSpan> buildStatusSpans(GameState& state, std::int64_t now,
                                                       const std::optional<std::string>& selectedSeed);

// The whole status line as plain text, for its tip when the line is cut: the
// farmer's money, level and seed, then what is under way on a second line.
[[nodiscard]] std::string statusTip(const std::vector<StatusSpan>& spans);

// The whole status line in words, each chip said with its number ("4 growing,
// 2 ready" / "3 rosną, 1 gotowa"): the farmer first, what is under way on a second line.
[[nodiscard]] std::string statusSaid(const std::vector<StatusSpan>& spans);

// The tip's line of the soonest thing still to become ready and when ("next:
// ☘️ Clover @2 @7 in 1m23s"): a crop names the plots of its kind due within
// the same shown time. None when nothing is on its way.
[[nodiscard]] std::optional<std::string> soonestReadyLine(const GameState& state,
                                                         const std::vector<UpcomingEvent>& events, std::int64_t now);

// How long until the next quest is offered, as the status line and the boot report say it.
[[nodiscard]] std::string untilQuest(const GameState& state, std::int64_t now);

} // namespace qm
