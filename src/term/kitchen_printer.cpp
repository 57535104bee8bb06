#include "term/kitchen_printer.h"

#include "term/display_width.h"
#include "term/log_printer.h"
#include "term/panel_printer.h"

#include <algorithm>

namespace qm {

namespace {

constexpr const char* kIdleColour = "#6E7681";
constexpr const char* kNameColour = "#C9D1D9";
constexpr std::size_t kBarCells = 10;

std::string printedBurner(const BurnerRow& burner, std::size_t nameColumns, bool colour)
{
    std::string line = "  " + withoutControls(burner.title) + "  ";
    if (burner.idle) return line + paint(withoutControls(burner.status), kIdleColour, colour);
    const std::string dish = paddedTo(withoutControls(burner.emoji) + " " + withoutControls(burner.name), nameColumns);
    line += paint(dish, burner.done ? burner.accentColour : kNameColour, colour);
    line += "  " + paint(progressBar(burner.progress, kBarCells), burner.accentColour, colour);
    line += "  " + paint(withoutControls(burner.status), burner.done ? burner.accentColour : kIdleColour, colour);
    return line + commandHint(burner.click, colour);
}

std::vector<std::string> printedCook(const KitchenCookView& cook, bool colour)
{
    std::size_t nameColumns = 0;
    for (const BurnerRow& burner : cook.burners) {
        if (!burner.idle) {
            nameColumns = std::max(nameColumns, displayWidth(withoutControls(burner.emoji + " " + burner.name)));
        }
    }
    std::vector<std::string> lines{printedSection(cook.burnersSection, colour)};
    for (const BurnerRow& burner : cook.burners) lines.push_back(printedBurner(burner, nameColumns, colour));
    lines.push_back(printedEmpty(cook.hint, colour));
    PanelList recipes{cook.recipesSection};
    recipes.insert(recipes.end(), cook.recipes.begin(), cook.recipes.end());
    const std::vector<std::string> listed = printedPanelList(recipes, colour);
    lines.insert(lines.end(), listed.begin(), listed.end());
    return lines;
}

std::string printedCustomer(const CustomerCard& card, bool colour)
{
    std::string line = "  " + withoutControls(card.face) + " " + paint(withoutControls(card.name), kNameColour, colour);
    line += "  " + withoutControls(card.dishEmoji) + " " + withoutControls(card.wanted());
    line += "  " + paint(withoutControls(card.pay), "#7EE787", colour);
    line += "  " + paint(progressBar(card.patience, kBarCells), card.borderColour, colour);
    line += "  " + paint(withoutControls(card.status()), card.ready ? card.borderColour : kIdleColour, colour);
    return line + commandHint(card.click, colour);
}

std::vector<std::string> printedCounter(const KitchenCounterView& counter, bool colour)
{
    std::vector<std::string> lines;
    if (counter.emptyStage) lines.push_back(printedEmpty(PanelEmpty{*counter.emptyStage}, colour));
    for (const CustomerCard& card : counter.customers) lines.push_back(printedCustomer(card, colour));
    lines.push_back(printedEmpty(counter.status, colour));
    lines.push_back(printedSection(counter.readySection, colour));
    if (counter.pantryEmpty) {
        lines.push_back(printedEmpty(*counter.pantryEmpty, colour));
        return lines;
    }
    std::string chips = " ";
    for (const PantryChip& chip : counter.pantry) {
        chips += " " + paint(withoutControls(chip.emoji + chip.count), chip.wanted ? "#7EE787" : "#8B949E", colour);
    }
    lines.push_back(chips);
    return lines;
}

} // namespace

std::vector<std::string> printedKitchenPanel(const KitchenPanel& panel, bool colour)
{
    std::vector<std::string> lines{printedSubtabs(panel.subtabs, colour)};
    const std::vector<std::string> tab = std::holds_alternative<KitchenCookView>(panel.view)
                                             ? printedCook(std::get<KitchenCookView>(panel.view), colour)
                                             : printedCounter(std::get<KitchenCounterView>(panel.view), colour);
    lines.insert(lines.end(), tab.begin(), tab.end());
    return lines;
}

} // namespace qm
