// A panel element's steps, carried out on the controller.
#include "state/game_controller.h"

namespace qm {

namespace {

// Runs one step; the overload set follows the step kinds.
struct StepRunner {
    // A reference, so the runner made anew for each step acts on the caller's one controller and
    // holds no state of its own.
    GameController& controller;

    void operator()(const panel_step::Run& step) const { controller.runCommand(step.text, step.echo); }
    void operator()(const panel_step::Log& step) const
    {
        // This step goes to the context directly, so it asks for the refresh itself, once the line
        // is in the log.
        controller.context().log.log(step.text, step.style);
        controller.context().refresh();
    }
    void operator()(const panel_step::SelectSeed& step) const { controller.selectSeed(step.id); }
    void operator()(const panel_step::SetView& step) const { controller.setView(step.id); }
    void operator()(const panel_step::SetShopMode& step) const { controller.setShopMode(step.mode); }
    void operator()(const panel_step::SetToolsMode& step) const { controller.setToolsMode(step.mode); }
    void operator()(const panel_step::SetKitchenMode& step) const { controller.setKitchenMode(step.mode); }
    void operator()(const panel_step::ClickSlot& step) const { controller.onSlotClick(step.index); }
};

} // namespace

void performPanelAction(GameController& controller, const PanelAction& action)
{
    // Steps run in list order, each call returning before the next begins; an empty list does
    // nothing. std::visit needs an overload for every step kind, so a kind without one does not
    // compile.
    for (const PanelStep& step : action.steps) std::visit(StepRunner{controller}, step);
}

} // namespace qm
