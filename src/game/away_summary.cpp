/*
 * Writes the line that greets a returning player. It settles finished dishes first, then counts
 * what is waiting on the plots, burners and counter, and joins the counts above zero into one
 * translated message. The order matters, because counting before settling could report a dish
 * whose fate is still open.
 */
#include "game/away_summary.h"

#include "game/grow.h"
#include "game/kitchen.h"
#include "game/slot_args.h"
#include "l10n/joined.h"
#include "l10n/l10n.h"

#include <string_view>
#include <vector>

namespace qm {

namespace {

struct Waiting {
    std::int64_t ripe{0};
    std::int64_t pests{0};
    std::int64_t dishesReady{0};
    std::int64_t dishesBurned{0};
    std::int64_t customers{0};
};

Waiting waitingAt(const GameState& state, std::int64_t now)
{
    Waiting waiting;
    for (std::size_t i = 0; i < state.slots.size(); ++i) {
        const PlotSlot& plot = state.slots[i];
        if (plot.type != SlotType::plant) continue;
        // A plot with pests counts only as infested, even if its crop is ripe, so no plot is
        // counted twice.
        if (plot.pest) {
            ++waiting.pests;
        } else if (isReady(state, static_cast<std::int64_t>(i), now)) {
            ++waiting.ripe;
        }
    }
    for (const std::optional<BurnerJob>& burner : state.kitchen.burners) {
        if (!burner) continue;
        if (isBurnerSuccess(*burner, now)) ++waiting.dishesReady;
        if (isBurnerBurned(*burner, now)) ++waiting.dishesBurned;
    }
    for (const Customer& customer : state.kitchen.counter.customers) {
        // A customer whose leaving time is exactly now no longer counts.
        if (now < customer.leavesAt) ++waiting.customers;
    }
    return waiting;
}

} // namespace

std::optional<std::string> awaySummaryLine(GameState& state, std::int64_t now, Random& random)
{
    // As a comparison, so a wild timestamp from a damaged save cannot overflow.
    if (state.lastActiveAt > now - kAwayLineAfterMs) return std::nullopt;
    resolveReadyBurners(state, now, random);
    const Waiting waiting = waitingAt(state, now);

    const GameMessages& m = L10n::m();
    std::vector<std::string> parts;
    const auto add = [&](std::string_view key, std::int64_t n) {
        // The calls below set the order of the parts in the message.
        if (n > 0) parts.push_back(m(key, {{"n", n}}));
    };
    add("away_ripe", waiting.ripe);
    add("away_pests", waiting.pests);
    add("away_dishes_ready", waiting.dishesReady);
    add("away_dishes_burned", waiting.dishesBurned);
    add("away_customers", waiting.customers);

    // Both times become doubles before the subtraction, so extreme values cannot overflow an
    // integer.
    const std::string dur = formatLongDur(static_cast<double>(now) - static_cast<double>(state.lastActiveAt));
    // With nothing waiting the player still gets a line; no text at all means the absence was too
    // short.
    if (parts.empty()) return m("away_quiet", {{"dur", dur}});
    return m("away_line", {{"dur", dur}, {"waiting", joined(parts, " · ")}});
}

} // namespace qm
