#pragma once

#include "panels/garden_panel.h"
#include "panels/kitchen_panel.h"
#include "panels/panel_blocks.h"

#include <string>

namespace qm {

// What a screen reader says for the elements of the panels: what each one
// shows, in the player's language, with words where an emoji or a bare
// number alone would say nothing. Plots are named by plotName (garden_panel).

// "Carrot, ×3, selected".
[[nodiscard]] std::string spokenName(const SeedButton& seed);
// Label, meta and value; a locked row says so in a word and drops its "—".
[[nodiscard]] std::string spokenName(const PanelRow& row);
// "burner 1, Field fodder, 1m20s left": the burner's flame and the dish's emoji give way to words.
[[nodiscard]] std::string spokenName(const BurnerRow& burner);
// "Rye, Field fodder ×2, +14$, stock 1/2 · 1m30s left".
[[nodiscard]] std::string spokenName(const CustomerCard& customer);
// "Field fodder ×3", where the chip shows only the dish's emoji.
[[nodiscard]] std::string spokenName(const PantryChip& chip);

} // namespace qm
