#include "term/panel_screen.h"

#include "panels/garden_panel.h"
#include "panels/inv_panel.h"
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
    const std::int64_t now = ctx.clock();
    Random& random = ctx.random();
    if (ctx.view == "inv") return printedPanelList(buildInvPanel(ctx.state, now, random), colour);
    if (ctx.view == "shop") return printedTabbedPanel(buildShopPanel(ctx.state, ctx.shopMode), colour);
    if (ctx.view == "tools") return printedTabbedPanel(buildToolsPanel(ctx.state, ctx.toolsMode), colour);
    if (ctx.view == "kitchen") {
        return printedKitchenPanel(buildKitchenPanel(ctx.state, ctx.kitchenMode, now, random), colour);
    }
    return printedGardenPanel(buildGardenPanel(ctx.state, ctx.selectedSeed, now), colour, columns);
}

} // namespace qm
