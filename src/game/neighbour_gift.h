#pragma once

#include <vector>

#include "model/game_state.h"
#include "model/results.h"

namespace qm {

// A farm that no move can bring money to again: too little for the cheapest
// seed on sale, no crop in stock to plant or sell, nothing planted to
// harvest, no tool to scrap and no dish to serve (in the pantry, or on a
// burner and not burned). Such a farm is stuck for good unless someone helps.
[[nodiscard]] bool cannotEarnAgain(GameState& state);

// The world's help for a stuck farm: one seed of the cheapest crop on sale
// (grass) in stock, and the line that says so. Nothing for a farm that can still earn. The seed
// ends the stuck spell by itself, so a spell gets one gift.
[[nodiscard]] std::vector<GameLogLine> tickNeighbourGift(GameState& state);

} // namespace qm
