/*
 * Prints the parts that panels share: subtabs, section headings, notes, progress bars and lists of
 * rows. A list is walked twice, first to measure its columns and then to print each block with
 * those widths. Each printer cleans the text it shows with withoutControls, and measuring uses the
 * same cleaned text, so the padding matches what is printed. Wrapping is left to fittedRow, which
 * gets the terminal's width.
 */
#include "term/panel_printer.h"

#include "l10n/text_case.h"
#include "term/display_width.h"
#include "term/fitted_row.h"
#include "term/log_printer.h"

#include <algorithm>

namespace qm {

namespace {

constexpr const char* kSectionColour = "#8B949E";
constexpr const char* kLabelColour = "#C9D1D9";
constexpr const char* kDimColour = "#6E7681";
// Locked and disabled rows are drawn faded in the window; here the whole row goes grey.
constexpr const char* kFadedColour = "#484F58";

// The widths of a list's columns, so each row's fields start where the others' do.
struct ListColumns {
    // Counted in display columns, not bytes; a list without rows leaves them at 0.
    std::size_t label{0};
    std::size_t meta{0};
    std::size_t value{0};
};

std::vector<std::string> printedRow(const PanelRow& row, const ListColumns& widths, bool colour,
                                    std::optional<std::size_t> columns)
{
    const bool faded = row.locked || row.disabled;
    // A row without meta still gets that field, padded to the column's width, so its value lines
    // up with the values of other rows.
    std::vector<RowField> fields{
        {withoutControls(row.emoji) + " " + paddedTo(withoutControls(row.label), widths.label),
         faded ? kFadedColour : kLabelColour},
        {paddedTo(withoutControls(row.meta.value_or("")), widths.meta), kDimColour},
        {paddedTo(withoutControls(row.value), widths.value), faded ? kFadedColour : row.valueColour},
    };
    if (std::optional<RowField> hint = commandField(row.click)) fields.push_back(std::move(*hint));
    // Later lines of a wrapped row start under the label.
    return fittedRow(fields, RowShape{"  ", 5}, columns, colour);
}

} // namespace

std::string clickCommand(const PanelAction& action)
{
    // Only the first step counts: an action that begins with another kind of step yields an empty
    // string, even if a command follows later.
    if (action.steps.empty()) return {};
    const auto* run = std::get_if<panel_step::Run>(&action.steps.front());
    return run != nullptr ? withoutControls(run->text) : std::string{};
}

std::optional<RowField> commandField(const PanelAction& action)
{
    const std::string command = clickCommand(action);
    // Without this check a row with no command would end in a lone arrow.
    if (command.empty()) return std::nullopt;
    return RowField{"› " + command, kDimColour};
}

std::string progressBar(double progress, std::size_t cells)
{
    // The cast rounds down, so the last cell fills only at full progress: 0.99 of 10 cells gives
    // 9. Clamping keeps a negative value from reaching the unsigned cast.
    const auto filled = static_cast<std::size_t>(std::clamp(progress, 0.0, 1.0) * static_cast<double>(cells));
    std::string bar;
    for (std::size_t i = 0; i < cells; ++i) bar += i < filled ? "█" : "░";
    return bar;
}

std::string printedSubtabs(const PanelSubtabs& subtabs, bool colour)
{
    std::string line = " ";
    for (std::size_t i = 0; i < subtabs.tabs.size(); ++i) {
        const PanelSubtab& tab = subtabs.tabs[i];
        const std::string label = withoutControls(tab.label);
        line += " ";
        // Brackets mark the current tab even without colour, and the blanks around the others take
        // the same room, so labels stay put when the selection changes. The accent goes by the
        // tab's position, not its id.
        line += tab.id == subtabs.current ? paint("[" + label + "]", PanelSubtabs::accentFor(i), colour)
                                          : paint(" " + label + " ", kDimColour, colour);
    }
    // Cuts the blank after a last tab that is not current. With no tabs, find_last_not_of returns
    // npos, the + 1 wraps to 0 and the line becomes empty.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

std::vector<std::string> printedSection(const PanelSection& section, bool colour, std::optional<std::size_t> columns)
{
    // The last field value lets the text break between words, as a long log line does.
    return fittedRow({{uppered(withoutControls(section.text)), kSectionColour, true}}, RowShape{}, columns, colour);
}

std::vector<std::string> printedEmpty(const PanelEmpty& empty, bool colour, std::optional<std::size_t> columns)
{
    return fittedRow({{withoutControls(empty.text), kDimColour, true}}, RowShape{}, columns, colour);
}

std::vector<std::string> printedPanelList(const PanelList& list, bool colour, std::optional<std::size_t> columns)
{
    // One set of widths serves the whole list, so rows under different headings share their
    // columns.
    ListColumns widths;
    for (const PanelBlock& block : list) {
        if (const auto* row = std::get_if<PanelRow>(&block)) {
            widths.label = std::max(widths.label, displayWidth(withoutControls(row->label)));
            widths.meta = std::max(widths.meta, displayWidth(withoutControls(row->meta.value_or(""))));
            widths.value = std::max(widths.value, displayWidth(withoutControls(row->value)));
        }
    }
    std::vector<std::string> lines;
    for (const PanelBlock& block : list) {
        if (const auto* row = std::get_if<PanelRow>(&block)) {
            appendLines(lines, printedRow(*row, widths, colour, columns));
        } else if (const auto* section = std::get_if<PanelSection>(&block)) {
            appendLines(lines, printedSection(*section, colour, columns));
        } else {
            // Whatever is neither row nor section must be a PanelEmpty; std::get would throw on a
            // newly added kind of block.
            appendLines(lines, printedEmpty(std::get<PanelEmpty>(block), colour, columns));
        }
    }
    return lines;
}

std::vector<std::string> printedTabbedPanel(const TabbedPanel& panel, bool colour, std::optional<std::size_t> columns)
{
    std::vector<std::string> lines{printedSubtabs(panel.subtabs, colour)};
    appendLines(lines, printedPanelList(panel.list, colour, columns));
    return lines;
}

} // namespace qm
