/*
 * Runs the kitchen from typed words: cooking, claiming dishes and serving customers. cmdKitchen
 * opens a tab or drops its first word and hands the rest to the matching command, so "kitchen
 * cook" and a direct cook share one path. The game functions change the state and return what to
 * say; the commands log it, report finished work to the quest and then refresh, so quest progress
 * is saved with the action. Cooking counts for a quest when the dish is claimed, not when it is
 * started.
 */
#include "commands/kitchen_commands.h"

#include "config/recipes.h"
#include "game/kitchen.h"
#include "game/quests.h"
#include "game/slot_args.h"
#include "game/upgrades.h"
#include "l10n/l10n.h"
#include "l10n/text_case.h"
#include "platform/random.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

namespace {

// Any of these as the first word opens the counter tab. They are compared exactly as typed, so
// capitals do not match.
constexpr std::array<std::string_view, 5> kCounterWords{"counter", "pantry", "customers", "sell", "s"};

std::string withoutUnderscores(std::string_view text)
{
    std::string out{text};
    std::erase(out, '_');
    return out;
}

// "Fruit-Salad", "fruit_salad" and "fruitsalad" all name fruit_salad; text
// that names no dish goes on as typed so the kitchen can say what is wrong.
std::string resolveRecipeLoosely(std::string_view typed)
{
    std::string id = lowered(typed);
    std::replace(id.begin(), id.end(), '-', '_');
    if (recipes().contains(id)) return id;
    const std::string bare = withoutUnderscores(id);
    for (const std::string& recipeId : recipeIds()) {
        // The first match in recipeIds order wins, so two recipe ids must not differ by
        // underscores alone.
        if (withoutUnderscores(recipeId) == bare) return recipeId;
    }
    return std::string{typed};
}

// Mode and view are set together, so the kitchen panel comes forward on the tab that belongs to
// the command.
void openKitchenTab(CommandContext& ctx, std::string_view mode)
{
    ctx.kitchenMode = std::string{mode};
    ctx.view = "kitchen";
}

// Passes a finished kitchen action to the active quest and logs what it says.
void reportQuest(CommandRouter& router, std::string_view kind, std::int64_t count)
{
    QuestEvent event;
    event.kind = std::string{kind};
    event.count = count;
    router.logLines(advanceQuest(router.ctx().state, event, router.ctx().clock(), router.ctx().random()));
}

// The empty check is needed because all_of is true for empty text. A sign is not a digit, so
// cmdServe treats "-1" as a dish name.
bool isAllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

void cmdKitchen(CommandRouter& router, CommandArgs args)
{
    CommandContext& ctx = router.ctx();
    if (!args.empty()) {
        const std::string_view mode = args.front();
        if (std::find(kCounterWords.begin(), kCounterWords.end(), mode) != kCounterWords.end()) {
            openKitchenTab(ctx, "counter");
            router.log(L10n::m()("header_counter"), "system");
            return;
        }
        const CommandArgs rest = args.subspan(1);
        if (mode == "cook" || mode == "c") {
            cmdCook(router, rest);
            return;
        }
        if (mode == "claim") {
            cmdClaim(router, rest);
            return;
        }
        if (mode == "serve") {
            cmdServe(router, rest);
            return;
        }
    }
    // Reached without a word and also with one that matched nothing above, which is ignored
    // without an error.
    openKitchenTab(ctx, "cook");
    const KitchenState& kitchen = ensureKitchen(ctx.state, ctx.clock());
    router.log(L10n::m()("header_kitchen"), "system");
    router.log(L10n::m()("kitchen_status", {{"burners", static_cast<std::int64_t>(kitchen.burners.size())},
                                            {"waiting", static_cast<std::int64_t>(kitchen.counter.customers.size())},
                                            {"pct", cookSuccessPercent(ctx.state)},
                                            {"rep", ctx.state.kitchenRep}}),
               "dim");
}

void cmdCook(CommandRouter& router, CommandArgs args)
{
    CommandContext& ctx = router.ctx();
    if (args.empty()) {
        openKitchenTab(ctx, "cook");
        router.log(L10n::m()("cook_usage"), "dim");
        return;
    }
    // An unknown dish is not refused here; startCook receives the word, and its error is what the
    // player reads.
    const std::string recipeId = resolveRecipeLoosely(args.front());
    const ActionResult result = startCook(ctx.state, recipeId, ctx.clock());
    // A refusal leaves the open panel as it is and saves nothing.
    if (!result.ok) {
        router.log(result.error.value_or(""), "error");
        return;
    }
    router.log(result.message.value_or(""), "success");
    openKitchenTab(ctx, "cook");
    router.refresh();
}

void cmdClaim(CommandRouter& router, CommandArgs args)
{
    CommandContext& ctx = router.ctx();
    const std::int64_t now = ctx.clock();
    ensureKitchen(ctx.state, now);
    Random& random = ctx.random();

    // No word, or exactly "all", leads to the batch claim further down. Anything else must be a
    // burner number from 1.
    if (!args.empty() && args.front() != "all") {
        const std::optional<std::int64_t> burner = parseWholeNumber(args.front());
        if (!burner || *burner < 1) {
            router.log(L10n::m()("claim_usage"), "error");
            return;
        }
        // Burners are typed from 1 and indexed from 0, so a typed 2 claims index 1. Only the lower
        // bound is tested above; claimBurner answers for the rest.
        const ActionResult result = claimBurner(ctx.state, *burner - 1, now, random);
        if (!result.ok) {
            router.log(result.error.value_or(""), "error");
            return;
        }
        // A burned dish is still a successful claim, so it is saved below, but it earns no quest
        // progress.
        if (result.data.boolOr("burned", false)) {
            router.log(result.message.value_or(""), "warning");
        } else {
            router.log(result.message.value_or(""), "success");
            reportQuest(router, "cook", 1);
        }
        router.refresh();
        return;
    }

    const ClaimReadyResult result = claimReady(ctx.state, now, random);
    router.logLines(result.lines);
    if (result.claimed > 0) reportQuest(router, "cook", result.claimed);
    // A tossed burned dish empties its burner too: the save must not bring it back.
    if (result.cleared > 0) router.refresh();
}

void cmdServe(CommandRouter& router, CommandArgs args)
{
    CommandContext& ctx = router.ctx();
    const std::int64_t now = ctx.clock();
    ensureKitchen(ctx.state, now);

    // Lower-cased, so NEXT works as well as next.
    const std::string what = args.empty() ? std::string{} : lowered(args.front());
    ActionResult result;
    if (what.empty() || what == "next" || what == "any") {
        result = serveNext(ctx.state, now);
    } else if (isAllDigits(what)) {
        // A number too long to hold names no customer either.
        const std::int64_t number = parseWholeNumber(what).value_or(std::numeric_limits<std::int64_t>::max());
        // A typed 1 is the customer at index 0.
        result = serveCustomer(ctx.state, number - 1, now);
    } else {
        // With a dish given, serveNext is asked for that dish instead of whatever comes next.
        result = serveNext(ctx.state, now, resolveRecipeLoosely(what));
    }

    // Win or lose, the counter shows who is waiting for what.
    openKitchenTab(ctx, "counter");
    if (!result.ok) {
        router.log(result.error.value_or(""), "error");
        return;
    }
    // A tipped serve stands out in the log.
    const bool tipped = result.data.intOr("tip", 0) >= 1;
    router.log(result.message.value_or(""), tipped ? "warning" : "success");
    // The level line follows the serve line, and only when this serve raised the level.
    if (result.data.boolOr("leveled", false)) {
        router.log(L10n::m()("level_up", {{"level", result.data.intOr("level", 0)}}), "warning");
    }
    reportQuest(router, "serve", 1);
    router.refresh();
}

} // namespace qm
