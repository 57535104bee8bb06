#pragma once

#include "panels/panel_action.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace qm {

// The colours a row's value carries; each panel picks one by the row's kind.
namespace panel_colour {
inline constexpr const char* kPrice = "#F2CC60";   // what something costs
inline constexpr const char* kGain = "#7EE787";    // what the player gets
inline constexpr const char* kCount = "#C9D1D9";   // how many are held
inline constexpr const char* kReward = "#79C0FF";  // a quest's reward
inline constexpr const char* kLocked = "#484F58";  // the "—" of a locked entry
} // namespace panel_colour

// A section title. The text is as the catalog has it; the screen shows it in capitals.
struct PanelSection {
    std::string text;
    bool operator==(const PanelSection&) const = default;
};

// A line saying a list is empty, or a hint under it.
struct PanelEmpty {
    std::string text;
    bool operator==(const PanelEmpty&) const = default;
};

// One line of a list: emoji, label, meta, value; locked and disabled rows are faded.
struct PanelRow {
    std::string emoji;
    std::string label;
    std::optional<std::string> meta{};
    std::string value{};
    std::string valueColour{panel_colour::kCount};
    bool locked{false};
    bool disabled{false};
    PanelAction click{};
    // What a click with Shift held does; the plain click when absent.
    std::optional<PanelAction> shiftClick{};
    std::optional<std::string> tip{};

    [[nodiscard]] const PanelAction& clickFor(bool shiftHeld) const
    {
        return shiftHeld && shiftClick ? *shiftClick : click;
    }
    // Locked rows fade less than disabled ones; locked wins when both are set.
    [[nodiscard]] double opacity() const { return locked ? 0.62 : disabled ? 0.45 : 1.0; }
    // The meta of a locked row says why, so it stands out a little more.
    [[nodiscard]] const char* metaColour() const { return locked ? "#6E7681" : "#484F58"; }
    bool operator==(const PanelRow&) const = default;
};

// One sub-tab button: its id, label and what a click on it does.
struct PanelSubtab {
    std::string id;
    std::string label;
    PanelAction click{};
    bool operator==(const PanelSubtab&) const = default;
};

// The sub-tabs over a panel, in order, with the current one's id.
struct PanelSubtabs {
    std::vector<PanelSubtab> tabs{};
    std::string current{};

    // The first sub-tab's accent is green, every later one's yellow.
    [[nodiscard]] static const char* accentFor(std::size_t position) { return position == 0 ? "#7EE787" : "#F2CC60"; }
    bool operator==(const PanelSubtabs&) const = default;
};

using PanelBlock = std::variant<PanelSection, PanelEmpty, PanelRow>;

// A scrolling list of a panel, top to bottom.
using PanelList = std::vector<PanelBlock>;

// A panel of sub-tabs over the list of the current one (shop, tools).
struct TabbedPanel {
    PanelSubtabs subtabs{};
    PanelList list{};
    bool operator==(const TabbedPanel&) const = default;
};

} // namespace qm
