#pragma once

#include "panels/panel_blocks.h"

#include <string>
#include <vector>

namespace qm {

// How the terminal prints the side panels: one text line per entry (no newline),
// in the theme's colours when `colour`. Rows that a click would run as a command
// end with that command, so a terminal player learns what to type.

[[nodiscard]] std::string printedSubtabs(const PanelSubtabs& subtabs, bool colour);
[[nodiscard]] std::string printedSection(const PanelSection& section, bool colour);
[[nodiscard]] std::string printedEmpty(const PanelEmpty& empty, bool colour);
[[nodiscard]] std::vector<std::string> printedPanelList(const PanelList& list, bool colour);
[[nodiscard]] std::vector<std::string> printedTabbedPanel(const TabbedPanel& panel, bool colour);

// The command a click runs, when its first step is one; empty otherwise.
[[nodiscard]] std::string clickCommand(const PanelAction& action);
// "  › command" in the dim colour, or nothing when the click runs no command.
[[nodiscard]] std::string commandHint(const PanelAction& action, bool colour);
// A progress share (clamped to 0..1) as a bar of `cells` block characters.
[[nodiscard]] std::string progressBar(double progress, std::size_t cells);

} // namespace qm
