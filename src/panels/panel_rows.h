#pragma once

#include "config/defs.h"
#include "l10n/l10n.h"
#include "l10n/tr.h"
#include "panels/panel_blocks.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace qm {

// Pieces the inventory, shop and tools lists build their rows from.

// "12$": an amount of credits as a row's value.
[[nodiscard]] std::string creditsText(std::int64_t amount);
// "×5": how many are held.
[[nodiscard]] std::string countText(std::int64_t count);
// "+~20$": what a customer pays for one of the dish.
[[nodiscard]] std::string dishValueText(const RecipeDef& recipe);

// A click that runs a command line, echoed like a typed one.
[[nodiscard]] PanelAction runAction(std::string command);
// A click that only writes one line in the log, in the current language.
[[nodiscard]] PanelAction logAction(std::string_view key, const MsgArgs& args, std::string style);

// A listing the farmer's level does not reach yet: faded, "—" for a price,
// a tip saying when it opens and a click that only says so in the log.
[[nodiscard]] PanelRow levelLockedRow(std::string emoji, std::string name, std::int64_t unlockLevel,
                                      std::int64_t farmerLevel);

// A sell desk row's clicks: one unit, or the whole lot with Shift.
void setSellClicks(PanelRow& row, std::string_view id);

// An upgrade owned at `tier`: what it does now in green, with the owned tip.
// The caller says what a click does.
[[nodiscard]] PanelRow ownedUpgradeRow(std::string_view id, std::int64_t tier, std::string meta);

// Sub-tabs whose clicks switch a panel's mode with the step SetMode.
template <typename SetMode>
[[nodiscard]] PanelSubtabs modeSubtabs(std::initializer_list<std::pair<std::string_view, std::string_view>> idAndLabelKey,
                                       std::string_view current)
{
    PanelSubtabs subtabs{{}, std::string{current}};
    for (const auto& [id, labelKey] : idAndLabelKey) {
        subtabs.tabs.push_back({std::string{id}, L10n::m()(labelKey), PanelAction{{SetMode{std::string{id}}}}});
    }
    return subtabs;
}

} // namespace qm
