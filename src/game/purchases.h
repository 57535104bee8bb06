#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/game_state.h"
#include "platform/random.h"

namespace qm {

// Outcome of buying the next tier of an upgrade: a message on success, an
// error otherwise (nothing changed then).
struct UpgradeBuyResult {
    bool ok{false};
    std::optional<std::string> error{};
    std::optional<std::string> message{};
};

// Buys the next tier of upgrade `id`: level gate and credits are checked
// first. The weather calendar refills its forecast at once and the extra row
// lays down its new plots at once, so they take `now` and a generator.
[[nodiscard]] UpgradeBuyResult purchaseUpgrade(GameState& state, std::string_view id, std::int64_t now,
                                               Random& random);

// The note a purchase message ends with, describing what tier `tier` gives.
[[nodiscard]] std::string upgradePurchaseNote(std::string_view id, std::int64_t tier);

// A tool's price after the regulars card: 10 percent off, at least 1 credit
// off where the price allows, never below 1.
[[nodiscard]] std::int64_t toolBuyPrice(const GameState& state, std::int64_t price);

// Old saves kept the weather calendar as an item; turn it into the upgrade.
void migrateLegacyWeathercalItem(GameState& state);

} // namespace qm
