#pragma once

#include "panels/panel_blocks.h"
#include "term/fitted_row.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace qm {

// How the terminal prints the side panels: text lines (no newline) in the
// theme's colours when `colour`. Rows that a click would run as a command
// end with that command, so a terminal player learns what to type.

[[nodiscard]] std::string printedSubtabs(const PanelSubtabs& subtabs, bool colour);

// On a terminal `columns` wide (when that is known), a line too long breaks
// between a row's fields (under the row's label) or between a text's words,
// never inside a command or a word.
[[nodiscard]] std::vector<std::string> printedSection(const PanelSection& section, bool colour,
                                                      std::optional<std::size_t> columns);
[[nodiscard]] std::vector<std::string> printedEmpty(const PanelEmpty& empty, bool colour,
                                                    std::optional<std::size_t> columns);
[[nodiscard]] std::vector<std::string> printedPanelList(const PanelList& list, bool colour,
                                                        std::optional<std::size_t> columns);
[[nodiscard]] std::vector<std::string> printedTabbedPanel(const TabbedPanel& panel, bool colour,
                                                          std::optional<std::size_t> columns);

// The command a click runs, when its first step is one; empty otherwise.
[[nodiscard]] std::string clickCommand(const PanelAction& action);
// "› command" in the dim colour, or nothing when the click runs no command.
[[nodiscard]] std::optional<RowField> commandField(const PanelAction& action);
// A progress share (clamped to 0..1) as a bar of `cells` block characters.
[[nodiscard]] std::string progressBar(double progress, std::size_t cells);

} // namespace qm
