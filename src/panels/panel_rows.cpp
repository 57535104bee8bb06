/*
 * Holds the texts, clicks and ready-made rows that several panels share, so that prices, counts
 * and locked entries look alike everywhere. The small text and action helpers come first, and the
 * row builders below are put together from them.
 */
#include "panels/panel_rows.h"

#include "config/recipes.h"
#include "config/upgrades.h"
#include "game/upgrades.h"
#include "l10n/catalog.h"

namespace qm {

std::string creditsText(std::int64_t amount)
{
    return std::to_string(amount) + "$";
}

std::string countText(std::int64_t count)
{
    return "×" + std::to_string(count);
}

// The tilde marks the pay as approximate: 12 per dish reads "+~12$".
std::string dishValueText(const RecipeDef& recipe)
{
    return "+~" + creditsText(customerPayPerDish(recipe));
}

PanelAction runAction(std::string command)
{
    return PanelAction{{panel_step::Run{std::move(command), true}}};
}

// The message is translated now, not at the click, so it keeps the language in which the panel was
// built.
PanelAction logAction(std::string_view key, const MsgArgs& args, std::string style)
{
    return PanelAction{{panel_step::Log{L10n::m()(key, args), std::move(style)}}};
}

PanelRow levelLockedRow(std::string emoji, std::string name, std::int64_t unlockLevel, std::int64_t farmerLevel)
{
    const GameMessages& m = L10n::m();
    // Both strings are copied rather than moved, since the tip and the click below still need
    // them.
    PanelRow row{emoji, name};
    row.meta = m("ui_locked_lv", {{"level", unlockLevel}});
    row.value = "—";
    row.valueColour = panel_colour::kLocked;
    row.locked = true;
    row.tip = m("ui_unlock_tip", {{"emoji", emoji}, {"name", name}, {"level", unlockLevel}, {"lv", farmerLevel}});
    row.click = logAction("ui_locked_log", {{"emoji", emoji}, {"level", unlockLevel}}, "warning");
    return row;
}

// For the id "carrot" a click runs "sell carrot 1" and a Shift click "sell carrot all".
void setSellClicks(PanelRow& row, std::string_view id)
{
    const std::string sell = "sell " + std::string{id};
    row.click = runAction(sell + " 1");
    row.shiftClick = runAction(sell + " all");
}

PanelRow ownedUpgradeRow(std::string_view id, std::int64_t tier, std::string meta)
{
    const UpgradeDef* upgrade = upgrades().find(id);
    const std::string status = upgradeStatusLabel(id, tier);
    // An id missing from the upgrade table leaves the emoji empty instead of dereferencing null.
    PanelRow row{upgrade != nullptr ? upgrade->emoji : std::string{}, upgradeName(id)};
    row.meta = std::move(meta);
    row.value = status;
    row.valueColour = panel_colour::kGain;
    row.tip = L10n::m()("ui_upgrade_owned_tip", {{"blurb", upgradeBlurb(id)}, {"tier", tier}, {"status", status}});
    return row;
}

} // namespace qm
