#include "term/panel_printer.h"

#include "l10n/text_case.h"
#include "term/display_width.h"
#include "term/log_printer.h"

#include <algorithm>

namespace qm {

namespace {

constexpr const char* kSectionColour = "#8B949E";
constexpr const char* kLabelColour = "#C9D1D9";
constexpr const char* kDimColour = "#6E7681";
// Locked and disabled rows are drawn faded in the window; here the whole row goes grey.
constexpr const char* kFadedColour = "#484F58";

std::string printedRow(const PanelRow& row, std::size_t labelColumns, std::size_t metaColumns, bool colour)
{
    const bool faded = row.locked || row.disabled;
    std::string line = "  " + withoutControls(row.emoji) + " ";
    line += paint(paddedTo(withoutControls(row.label), labelColumns), faded ? kFadedColour : kLabelColour, colour);
    line += "  " + paint(paddedTo(withoutControls(row.meta.value_or("")), metaColumns), kDimColour, colour);
    const std::string value = withoutControls(row.value);
    line += "  " + (faded ? paint(value, kFadedColour, colour) : paint(value, row.valueColour, colour));
    line += commandHint(row.click, colour);
    // No trailing blanks from padding when a row has no value or command.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

} // namespace

std::string clickCommand(const PanelAction& action)
{
    if (action.steps.empty()) return {};
    const auto* run = std::get_if<panel_step::Run>(&action.steps.front());
    return run != nullptr ? withoutControls(run->text) : std::string{};
}

std::string commandHint(const PanelAction& action, bool colour)
{
    const std::string command = clickCommand(action);
    return command.empty() ? std::string{} : "  " + paint("› " + command, kDimColour, colour);
}

std::string progressBar(double progress, std::size_t cells)
{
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
        line += tab.id == subtabs.current ? paint("[" + label + "]", PanelSubtabs::accentFor(i), colour)
                                          : paint(" " + label + " ", kDimColour, colour);
    }
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

std::string printedSection(const PanelSection& section, bool colour)
{
    return paint("  " + uppered(withoutControls(section.text)), kSectionColour, colour);
}

std::string printedEmpty(const PanelEmpty& empty, bool colour)
{
    return paint("  " + withoutControls(empty.text), kDimColour, colour);
}

std::vector<std::string> printedPanelList(const PanelList& list, bool colour)
{
    std::size_t labelColumns = 0;
    std::size_t metaColumns = 0;
    for (const PanelBlock& block : list) {
        if (const auto* row = std::get_if<PanelRow>(&block)) {
            labelColumns = std::max(labelColumns, displayWidth(withoutControls(row->label)));
            metaColumns = std::max(metaColumns, displayWidth(withoutControls(row->meta.value_or(""))));
        }
    }
    std::vector<std::string> lines;
    for (const PanelBlock& block : list) {
        if (const auto* row = std::get_if<PanelRow>(&block)) {
            lines.push_back(printedRow(*row, labelColumns, metaColumns, colour));
        } else if (const auto* section = std::get_if<PanelSection>(&block)) {
            lines.push_back(printedSection(*section, colour));
        } else {
            lines.push_back(printedEmpty(std::get<PanelEmpty>(block), colour));
        }
    }
    return lines;
}

std::vector<std::string> printedTabbedPanel(const TabbedPanel& panel, bool colour)
{
    std::vector<std::string> lines{printedSubtabs(panel.subtabs, colour)};
    const std::vector<std::string> list = printedPanelList(panel.list, colour);
    lines.insert(lines.end(), list.begin(), list.end());
    return lines;
}

} // namespace qm
