/*
 * Prints whichever view the context names: a builder makes the panel from the game state, and the
 * matching printer turns it into lines.
 */
#include "term/panel_screen.h"

#include "panels/garden_panel.h"
#include "panels/kitchen_panel.h"
#include "panels/shop_panel.h"
#include "panels/tools_panel.h"
#include "platform/random.h"
#include "term/garden_printer.h"
#include "term/kitchen_printer.h"
#include "term/panel_printer.h"

namespace qm {

std::vector<std::string> printedCurrentPanel(GameController& controller, bool colour,
                                             std::optional<std::size_t> columns)
{
    CommandContext& ctx = controller.context();
    // Read once, so whichever panel is built sees a single moment.
    const std::int64_t now = ctx.clock();
    Random& random = ctx.random();
    // The inventory command's own report already lists what the panel would.
    if (ctx.view == "inv") return {};
    if (ctx.view == "shop") return printedTabbedPanel(buildShopPanel(ctx.state, ctx.shopMode), colour, columns);
    if (ctx.view == "tools") return printedTabbedPanel(buildToolsPanel(ctx.state, ctx.toolsMode), colour, columns);
    // Of the builders here only the kitchen's takes both the time and the random source.
    if (ctx.view == "kitchen") {
        return printedKitchenPanel(buildKitchenPanel(ctx.state, ctx.kitchenMode, now, random), colour, columns);
    }
    // No test guards the garden: it answers for every view name not matched above.
    return printedGardenPanel(buildGardenPanel(ctx.state, ctx.selectedSeed, now), colour, columns);
}

} // namespace qm
