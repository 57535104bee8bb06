/*
 * Runs a typed line and compares the view and its sub-tabs before and after, to tell whether a
 * panel should follow the log.
 */
#include "term/panel_watch.h"

#include "commands/command_router.h"
#include "l10n/text_case.h"

namespace qm {

PanelKey panelKeyOf(const CommandContext& ctx)
{
    return {ctx.view, ctx.shopMode, ctx.toolsMode, ctx.kitchenMode};
}

bool runTypedLine(GameController& controller, std::string_view line)
{
    // Holds its own strings, so the command can't alter it along with the context.
    const PanelKey before = panelKeyOf(controller.context());
    controller.runCommand(line, true);
    const std::string_view command = trimmed(line);
    // A bare panel name counts even if that panel already shows; a line with arguments counts only
    // if the key changed.
    const bool named = !command.empty() && command.find_first_of(" \t") == std::string_view::npos
                    && CommandRouter::opensPanel(command);
    return named || panelKeyOf(controller.context()) != before;
}

} // namespace qm
