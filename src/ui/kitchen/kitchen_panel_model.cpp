/*
 * Rebuilds the whole kitchen panel from the game's state and spreads it over the sub-tabs, four
 * row lists and a handful of texts. follow does this in one pass: it builds the panel, passes on
 * the spoken flag, then fills both tabs through showCook and showCounter. Clicks run the other
 * way, from a row's stored action through perform to the controller.
 */
#include "ui/kitchen/kitchen_panel_model.h"

#include "l10n/text_case.h"
#include "panels/panel_action.h"
#include "ui/assign_changed.h"
#include "ui/qt_string.h"

#include <utility>

namespace qm {

KitchenPanelModel::KitchenPanelModel(QObject* parent)
    : SessionAdapter{parent}
{
}

void KitchenPanelModel::clickBurner(int row)
{
    // A copy: the claim rebuilds the rows it came from.
    if (const BurnerRow* burner = m_burners.at(row)) perform(PanelAction{burner->click});
}

void KitchenPanelModel::clickCustomer(int row)
{
    // A number without a customer gives null and the click is dropped; the action is copied for
    // the same reason as in clickBurner.
    if (const CustomerEntry* customer = m_customers.at(row)) perform(PanelAction{customer->card.click});
}

void KitchenPanelModel::perform(const PanelAction& action)
{
    if (GameController* controller = game()) performPanelAction(*controller, action);
}

void KitchenPanelModel::follow()
{
    GameController* controller = game();
    // Without a controller this default panel is what gets shown, which clears the lists and texts
    // of the last game.
    KitchenPanel panel;
    if (controller != nullptr) {
        CommandContext& ctx = controller->context();
        // Settling a burner whose time is up draws whether the dish burned, as claiming would.
        panel = buildKitchenPanel(ctx.state, ctx.kitchenMode, ctx.clock(), controller->random());
    }
    m_subtabs.showSubtabs(panel.subtabs);
    const bool heard = spoken();
    // The flag goes in before the rows, so spoken names read while the lists fill already match
    // the listener.
    m_burners.setSpoken(heard);
    m_recipes.setSpoken(heard);
    m_customers.setSpoken(heard);
    m_pantry.setSpoken(heard);
    const auto* counter = std::get_if<KitchenCounterView>(&panel.view);
    bool changed = assignChanged(m_counter, counter != nullptr);
    // The tab not shown is emptied, so its delegates go with it.
    changed |= showCook(counter == nullptr ? std::get<KitchenCookView>(panel.view) : KitchenCookView{});
    // With |= both tabs are filled even when a text has already changed; a short-circuiting ||
    // would skip the call.
    changed |= showCounter(counter != nullptr ? *counter : KitchenCounterView{});
    if (changed) Q_EMIT textsChanged();
}

bool KitchenPanelModel::showCook(const KitchenCookView& cook)
{
    // Section titles in capitals in both languages, as every panel's.
    bool changed = assignChanged(m_burnersTitle, qtString(uppered(cook.burnersSection.text)));
    changed |= assignChanged(m_hint, qtString(cook.hint.text));
    m_burners.show(cook.burners);
    PanelList recipes;
    // The title goes in only ahead of recipes: three recipes make four blocks with the title at
    // row 0, and none leave the list empty.
    if (!cook.recipes.empty()) recipes.emplace_back(cook.recipesSection);
    recipes.insert(recipes.end(), cook.recipes.begin(), cook.recipes.end());
    m_recipes.showList(recipes);
    return changed;
}

bool KitchenPanelModel::showCounter(const KitchenCounterView& counter)
{
    bool changed = assignChanged(m_emptyStage, qtString(counter.emptyStage.value_or("")));
    changed |= assignChanged(m_status, qtString(counter.status.text));
    changed |= assignChanged(m_readyTitle, qtString(uppered(counter.readySection.text)));
    changed |= assignChanged(m_pantryEmpty, qtString(counter.pantryEmpty ? counter.pantryEmpty->text : ""));
    m_customers.showCards(counter.customers);
    m_pantry.show(counter.pantry);
    return changed;
}

} // namespace qm
