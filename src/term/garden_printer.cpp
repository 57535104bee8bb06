#include "term/garden_printer.h"

#include "term/display_width.h"
#include "term/fitted_row.h"
#include "term/log_printer.h"
#include "term/panel_printer.h"

#include <algorithm>

namespace qm {

namespace {

constexpr std::size_t kCellColumns = 10;
constexpr std::size_t kPlotsPerRow = 8;
constexpr const char* kDimColour = "#6E7681";
constexpr const char* kSelectedColour = "#7EE787";
constexpr const char* kPestColour = "#FF7B72";

// The stock header and one chip per seed, broken between chips on a narrow terminal.
std::vector<std::string> printedStock(const GardenPanel& panel, bool colour, std::optional<std::size_t> columns)
{
    std::vector<RowField> fields{{withoutControls(panel.stockHeader), "#8B949E"}};
    if (panel.emptyStock) {
        fields.push_back({withoutControls(*panel.emptyStock), kDimColour, true});
    }
    for (const SeedButton& seed : panel.seeds) {
        const std::string text = withoutControls(seed.emoji) + " " + withoutControls(seed.name) + " ×"
                               + std::to_string(seed.qty);
        fields.push_back(seed.selected ? RowField{"[" + text + "]", kSelectedColour} : RowField{text});
    }
    return fittedRow(fields, RowShape{}, columns, colour);
}

// The colour that tells a plot's state at a glance: pests red, ready green.
std::string noteColour(const PlotCell& cell)
{
    if (cell.decoration.fill == PlotFill::pests) return kPestColour;
    if (cell.bar && cell.bar->progress >= 1.0) return cell.bar->colour;
    return cell.metaColour.empty() ? kDimColour : cell.metaColour;
}

std::string cellTop(const PlotCell& cell, bool colour)
{
    std::string number = withoutControls(cell.number);
    if (number.size() < 2) number.insert(0, 2 - number.size(), ' ');
    std::string sign = cell.kind == SlotType::empty ? "·" : withoutControls(cell.emoji);
    if (cell.shooing) sign += "✋";
    // The window's plain plot number is too dark for a terminal; obstacles keep theirs.
    const std::string& numberColour = cell.kind == SlotType::obstacle ? cell.numberColour : kDimColour;
    return paint(number, numberColour, colour) + " " + paddedTo(sign, kCellColumns - 3);
}

std::string cellNote(const PlotCell& cell, bool colour)
{
    const std::string note = paddedTo("   " + withoutControls(cell.meta), kCellColumns);
    return paint(note, noteColour(cell), colour);
}

// A whole field row, or the largest half or quarter of it that fits; a line
// starts with one blank column.
std::size_t plotsPerLine(std::optional<std::size_t> columns)
{
    std::size_t plots = kPlotsPerRow;
    while (columns && plots > 1 && 1 + plots * kCellColumns > *columns) plots /= 2;
    return plots;
}

} // namespace

std::vector<std::string> printedGardenPanel(const GardenPanel& panel, bool colour,
                                            std::optional<std::size_t> columns)
{
    std::vector<std::string> lines = printedStock(panel, colour, columns);
    const std::size_t perLine = plotsPerLine(columns);
    for (std::size_t first = 0; first < panel.plots.size(); first += perLine) {
        const std::size_t end = std::min(panel.plots.size(), first + perLine);
        std::string top = " ";
        std::string note = " ";
        for (std::size_t i = first; i < end; ++i) {
            top += cellTop(panel.plots[i], colour);
            note += cellNote(panel.plots[i], colour);
        }
        top.erase(top.find_last_not_of(' ') + 1);
        note.erase(note.find_last_not_of(' ') + 1);
        lines.push_back(top);
        lines.push_back(note);
    }
    return lines;
}

} // namespace qm
