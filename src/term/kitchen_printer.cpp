/*
 * Turns the kitchen panel into terminal lines: the subtab line, then the cook view or the counter
 * view, whichever the panel's variant holds. Burners and customers become lists of fields that go
 * through fittedCard, which adds the click's command and leaves the breaking at the terminal's
 * width to fittedRow. Headings, hints and recipes go to the shared panel printers. Names and
 * statuses pass through withoutControls before they are laid out, so text in the panel cannot
 * steer the terminal.
 */
#include "term/kitchen_printer.h"

#include "term/display_width.h"
#include "term/fitted_row.h"
#include "term/log_printer.h"
#include "term/panel_printer.h"

#include <algorithm>

namespace qm {

namespace {

constexpr const char* kIdleColour = "#6E7681";
constexpr const char* kNameColour = "#C9D1D9";
// One cell stands for a tenth, and progressBar rounds down: 0.37 fills 3 of the 10 cells.
constexpr std::size_t kBarCells = 10;

// Later lines of a wrapped burner or customer start under its name.
const RowShape kCardShape{"  ", 5};

// The row's fields, then the command its click runs, laid out to the width.
std::vector<std::string> fittedCard(std::vector<RowField> fields, const PanelAction& click, bool colour,
                                    std::optional<std::size_t> columns)
{
    // There is no hint when the action has no steps or does not start with a command, so such a
    // card simply ends with its status.
    if (std::optional<RowField> hint = commandField(click)) fields.push_back(std::move(*hint));
    return fittedRow(fields, kCardShape, columns, colour);
}

std::vector<std::string> printedBurner(const BurnerRow& burner, std::size_t nameColumns, bool colour,
                                       std::optional<std::size_t> columns)
{
    const std::string title = withoutControls(burner.title);
    // An idle burner has no dish or bar, and the empty action keeps a command from being printed.
    if (burner.idle) return fittedCard({{title}, {withoutControls(burner.status), kIdleColour}}, {}, colour, columns);
    const std::string dish = paddedTo(withoutControls(burner.emoji) + " " + withoutControls(burner.name), nameColumns);
    return fittedCard({{title},
                       {dish, burner.done ? burner.accentColour : kNameColour},
                       {progressBar(burner.progress, kBarCells), burner.accentColour},
                       {withoutControls(burner.status), burner.done ? burner.accentColour : kIdleColour}},
                      burner.click, colour, columns);
}

std::vector<std::string> printedCook(const KitchenCookView& cook, bool colour, std::optional<std::size_t> columns)
{
    // Idle burners do not count, since their rows show no dish. Widths are taken from the cleaned
    // text, because dropped control bytes take up no room on the terminal.
    std::size_t nameColumns = 0;
    for (const BurnerRow& burner : cook.burners) {
        if (!burner.idle) {
            nameColumns = std::max(nameColumns, displayWidth(withoutControls(burner.emoji + " " + burner.name)));
        }
    }
    std::vector<std::string> lines = printedSection(cook.burnersSection, colour, columns);
    for (const BurnerRow& burner : cook.burners) appendLines(lines, printedBurner(burner, nameColumns, colour, columns));
    appendLines(lines, printedEmpty(cook.hint, colour, columns));
    // The heading joins the recipes in one list; only rows are measured there, so a long heading
    // does not widen the recipe columns.
    PanelList recipes{cook.recipesSection};
    recipes.insert(recipes.end(), cook.recipes.begin(), cook.recipes.end());
    appendLines(lines, printedPanelList(recipes, colour, columns));
    return lines;
}

std::vector<std::string> printedCustomer(const CustomerCard& card, bool colour, std::optional<std::size_t> columns)
{
    return fittedCard(
        {{withoutControls(card.face) + " " + withoutControls(card.name), kNameColour},
         {withoutControls(card.dishEmoji) + " " + withoutControls(card.wanted())},
         {withoutControls(card.pay), "#7EE787"},
         {progressBar(card.patience, kBarCells), card.borderColour},
         {withoutControls(card.status()), card.ready ? card.borderColour : kIdleColour}},
        card.click, colour, columns);
}

std::vector<std::string> printedCounter(const KitchenCounterView& counter, bool colour,
                                        std::optional<std::size_t> columns)
{
    std::vector<std::string> lines;
    if (counter.emptyStage) appendLines(lines, printedEmpty(PanelEmpty{*counter.emptyStage}, colour, columns));
    for (const CustomerCard& card : counter.customers) appendLines(lines, printedCustomer(card, colour, columns));
    appendLines(lines, printedEmpty(counter.status, colour, columns));
    appendLines(lines, printedSection(counter.readySection, colour, columns));
    // The message takes the place of the chips, so nothing is laid out after it.
    if (counter.pantryEmpty) {
        appendLines(lines, printedEmpty(*counter.pantryEmpty, colour, columns));
        return lines;
    }
    std::vector<RowField> chips;
    for (const PantryChip& chip : counter.pantry) {
        chips.push_back({withoutControls(chip.emoji + chip.count), chip.wanted ? "#7EE787" : "#8B949E"});
    }
    // All chips form one row, which breaks between chips on a narrow terminal.
    appendLines(lines, fittedRow(chips, RowShape{"  ", 2, 1}, columns, colour));
    return lines;
}

} // namespace

std::vector<std::string> printedKitchenPanel(const KitchenPanel& panel, bool colour,
                                             std::optional<std::size_t> columns)
{
    std::vector<std::string> lines{printedSubtabs(panel.subtabs, colour)};
    // Anything but the cook view is read as the counter view; with a third alternative in the
    // variant, std::get would throw here.
    appendLines(lines, std::holds_alternative<KitchenCookView>(panel.view)
                      ? printedCook(std::get<KitchenCookView>(panel.view), colour, columns)
                      : printedCounter(std::get<KitchenCounterView>(panel.view), colour, columns));
    return lines;
}

} // namespace qm
