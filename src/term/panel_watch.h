#pragma once

#include "commands/command_context.h"
#include "state/game_controller.h"

#include <string>
#include <string_view>

namespace qm {

// Which side panel the game shows, with its sub-tabs.
struct PanelKey {
    std::string view;
    std::string shopMode;
    std::string toolsMode;
    std::string kitchenMode;

    bool operator==(const PanelKey&) const = default;
};

[[nodiscard]] PanelKey panelKeyOf(const CommandContext& ctx);

// Runs a typed line. True when the terminal should print the panel after the line's
// log: the line named a panel ("shop", "kitchen" …) or it switched panel or sub-tab.
[[nodiscard]] bool runTypedLine(GameController& controller, std::string_view line);

} // namespace qm
