#pragma once

#include "commands/command_router.h"

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// Which panel a purchase brings forward: none for the plain "buy" command,
// the seed shop or the tools panel when the purchase came from there.
enum class PreferView { none, shop, tools };

// The word a player types for a purchase or a sale, turned into its id
// ("can" → "watercan", "bees" → the hive upgrade). Lower-cases first; a word
// without an alias stands for itself.
[[nodiscard]] std::string resolveBuyId(std::string_view typed);

// Buys one seed or tool (or, for an upgrade id, the next upgrade tier),
// checking the level, the upgrade a tool needs and the credits.
void buyItem(CommandRouter& router, const std::optional<std::string>& id, PreferView preferView = PreferView::none);
// Buys the next tier of an upgrade and shows the upgrades desk.
void buyUpgrade(CommandRouter& router, std::string_view id);

// "shop [buy <id> | sell]": the seed shop and its sell desk.
void cmdShop(CommandRouter& router, CommandArgs args);
// "tools [buy <id> | upgrade [<id>] | sell]": tools, upgrades and the scrap desk.
void cmdTools(CommandRouter& router, CommandArgs args);
// "buy <id>": one unit, the panel stays where it is.
void cmdBuy(CommandRouter& router, CommandArgs args);
// "sell all" or "sell <id> [n|all]": crops at the market, tools for scrap.
void cmdSell(CommandRouter& router, CommandArgs args);

} // namespace qm
