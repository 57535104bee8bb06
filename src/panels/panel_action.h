#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace qm {

// What a click on a panel element does, as steps the controller carries out in order.
namespace panel_step {

// A command line, as if typed (clicks on plots use the plot's own click instead).
struct Run {
    std::string text;
    bool echo{true};
    bool operator==(const Run&) const = default;
};
// One line in the terminal log, without running anything.
struct Log {
    std::string text;
    std::string style;
    bool operator==(const Log&) const = default;
};
struct SelectSeed {
    std::optional<std::string> id;
    bool operator==(const SelectSeed&) const = default;
};
struct SetView {
    std::string id;
    bool operator==(const SetView&) const = default;
};
struct SetShopMode {
    std::string mode;
    bool operator==(const SetShopMode&) const = default;
};
struct SetToolsMode {
    std::string mode;
    bool operator==(const SetToolsMode&) const = default;
};
struct SetKitchenMode {
    std::string mode;
    bool operator==(const SetKitchenMode&) const = default;
};
// A click on plot `index` (0-based): the controller picks the command.
struct ClickSlot {
    std::int64_t index;
    bool operator==(const ClickSlot&) const = default;
};

} // namespace panel_step

using PanelStep = std::variant<panel_step::Run, panel_step::Log, panel_step::SelectSeed, panel_step::SetView,
                               panel_step::SetShopMode, panel_step::SetToolsMode, panel_step::SetKitchenMode,
                               panel_step::ClickSlot>;

// Empty steps: the element is not clickable.
struct PanelAction {
    std::vector<PanelStep> steps{};

    [[nodiscard]] bool clickable() const { return !steps.empty(); }
    bool operator==(const PanelAction&) const = default;
};

} // namespace qm
