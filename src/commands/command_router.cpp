/*
 * Turns a line of text into a call of a command handler. run trims and splits the line, lowers the
 * first word and looks it up in a table of verbs; confirm and cancel words are handled before that
 * lookup. Two things outlive a line: a pending question with its action, and the armed reset. A
 * verb outside a short keep list clears both before its handler runs, so a question cannot be
 * answered after the player has moved on to something else.
 */
#include "commands/command_router.h"

#include "commands/autocomplete.h"
#include "commands/economy_commands.h"
#include "commands/economy_reports.h"
#include "commands/garden_commands.h"
#include "commands/help.h"
#include "commands/kitchen_commands.h"
#include "commands/system_commands.h"
#include "commands/upcoming_report.h"
#include "commands/weather_quest_commands.h"

#include "l10n/l10n.h"
#include "l10n/text_case.h"

#include <array>
#include <utility>

namespace qm {

namespace {

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// White space at either end gives no empty words, unlike the splitting used for Tab completion, so
// handlers see only real words.
std::vector<std::string> splitWords(std::string_view line)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && isWhiteSpace(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !isWhiteSpace(line[i])) ++i;
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

bool isOneOf(std::string_view word, std::span<const std::string_view> options)
{
    for (const std::string_view option : options) {
        if (word == option) return true;
    }
    return false;
}

constexpr std::array<std::string_view, 3> kConfirmWords{"confirm", "y", "yes"};
constexpr std::array<std::string_view, 3> kCancelWords{"cancel", "n", "no"};
// Only these verbs let a pending dig question or an armed reset live on.
constexpr std::array<std::string_view, 4> kKeepPendingVerbs{"reset", "wipe", "dig", "rm"};
constexpr std::array<std::string_view, 2> kDigVerbs{"dig", "rm"};

// Changes what is shown, not the game, so it starts no save through refresh.
void showGarden(CommandRouter& router, CommandArgs /*args*/)
{
    router.ctx().view = "garden";
    router.log(L10n::m()("view_garden"), "dim");
}

void clearLog(CommandRouter& router, CommandArgs /*args*/)
{
    router.ctx().log.clear();
}

struct VerbRoute {
    std::vector<std::string_view> verbs;
    CommandHandler handler;
};

// Verbs and their aliases, tried in this order.
const std::vector<VerbRoute> kVerbRoutes{
    VerbRoute{{"help", "?"}, &runHelp},
    VerbRoute{{"shop", "store", "apt"}, &cmdShop},
    VerbRoute{{"tools", "tool", "gear"}, &cmdTools},
    VerbRoute{{"forecast", "weathercal"}, &cmdForecast},
    VerbRoute{{"kitchen"}, &cmdKitchen},
    VerbRoute{{"cook", "recipe"}, &cmdCook},
    VerbRoute{{"claim"}, &cmdClaim},
    VerbRoute{{"serve", "order"}, &cmdServe},
    VerbRoute{{"buy"}, &cmdBuy},
    VerbRoute{{"sell"}, &cmdSell},
    VerbRoute{{"inv", "inventory", "i"}, &cmdInv},
    VerbRoute{{"garden", "field"}, &showGarden},
    VerbRoute{{"stats", "status", "ls", "ps"}, &cmdStats},
    VerbRoute{{"weather"}, &cmdWeather},
    VerbRoute{{"soil", "dirt", "ground"}, &cmdSoil},
    VerbRoute{{"quest", "quests", "contract"}, &cmdQuest},
    VerbRoute{{"clear", "cls"}, &clearLog},
    VerbRoute{{"plant", "p"}, &cmdPlant},
    VerbRoute{{"dig", "rm"}, &cmdDig},
    VerbRoute{{"hive", "beehive", "ul"}, &cmdHive},
    VerbRoute{{"water", "w"}, &cmdWater},
    VerbRoute{{"fert", "fertilizer", "f"}, &cmdFert},
    VerbRoute{{"spray", "pest"}, &cmdSpray},
    VerbRoute{{"shoo", "hand", "swat"}, &cmdShoo},
    VerbRoute{{"harvest", "h", "crop"}, &cmdHarvest},
    VerbRoute{{"zoom", "scale", "appsize", "size"}, &cmdZoom},
    VerbRoute{{"author", "about"}, &cmdAuthor},
    VerbRoute{{"lang", "language", "język"}, &cmdLang},
    VerbRoute{{"mute", "wycisz"}, &cmdMute},
    VerbRoute{{"next", "upcoming", "dalej"}, &cmdNext},
    VerbRoute{{"notify", "powiadom"}, &cmdNotify},
    VerbRoute{{"reset", "wipe", "newgame"}, &cmdReset},
};

} // namespace

CommandRouter::CommandRouter(CommandContext& ctx)
    : m_ctx{ctx}
{
}

// Expects a lowered verb, since aliases compare exactly. Confirm and cancel words are not in the
// table and answer null here, like any unknown word.
CommandHandler CommandRouter::handlerFor(std::string_view verb)
{
    for (const VerbRoute& route : kVerbRoutes) {
        if (isOneOf(verb, route.verbs)) return route.handler;
    }
    return nullptr;
}

bool CommandRouter::opensPanel(std::string_view verb)
{
    const CommandHandler handler = handlerFor(lowered(verb));
    // Comparing handlers rather than words makes every alias count: "store" and "apt" open a panel
    // just as "shop" does.
    return handler != nullptr
        && (handler == &cmdShop || handler == &cmdTools || handler == &cmdKitchen || handler == &cmdInv
            || handler == &showGarden);
}

void CommandRouter::run(std::string_view line, bool echo)
{
    const std::string_view text = trimmed(line);
    if (text.empty()) return;
    if (echo) log("$ " + std::string{text}, "cmd");

    const std::vector<std::string> words = splitWords(text);
    const std::string verb = lowered(words.front());
    // For "sell all" this holds just "all". The span views `words`, which is gone once run
    // returns, so an action kept for a later confirmation must copy any argument it needs.
    const CommandArgs args{words.data() + 1, words.size() - 1};

    // Confirm and cancel words must be caught before the clearing below, which would drop the very
    // question they answer. A confirm word runs only the pending action; an armed reset is
    // disarmed by it, not carried out.
    if (isOneOf(verb, kConfirmWords)) {
        m_resetArmed = false;
        doConfirm();
        return;
    }
    if (isOneOf(verb, kCancelWords)) {
        m_resetArmed = false;
        cancelPending();
        return;
    }
    if (!isOneOf(verb, kKeepPendingVerbs)) {
        // Silent, so an unrelated command does not log a cancellation. This happens before the
        // lookup, so even a mistyped verb drops the question.
        cancelPending(true);
        m_resetArmed = false;
    }
    // Digging keeps the pending question for its handler but still disarms the reset, while
    // "reset" and "wipe" pass with the flag as it was.
    if (isOneOf(verb, kDigVerbs)) m_resetArmed = false;

    if (const CommandHandler handler = handlerFor(verb)) {
        handler(*this, args);
        return;
    }
    log(L10n::m()("not_found", {{"cmd", verb}}), "error");
}

std::optional<std::string> CommandRouter::autocomplete(std::string_view text)
{
    return qm::autocomplete(*this, text);
}

void CommandRouter::log(std::string text, std::string_view style)
{
    m_ctx.log.log(std::move(text), std::string{style});
}

void CommandRouter::logLines(const std::vector<GameLogLine>& lines)
{
    for (const GameLogLine& line : lines) m_ctx.log.log(line.text, line.style);
}

void CommandRouter::refresh()
{
    m_ctx.refresh();
}

// Nothing is run here: the action waits in m_pending for a confirm word, so whatever it captures
// must live until then. The slot and blast values are kept for readers of pendingConfirm().
void CommandRouter::askConfirm(std::string prompt, std::function<void()> action, std::int64_t slot, bool blast)
{
    m_pending = PendingConfirm{std::move(action), "dig", slot, blast};
    log(std::move(prompt), "warning");
    log(L10n::m()("confirm_hint_dig"), "dim");
}

void CommandRouter::doConfirm()
{
    if (!m_pending) {
        log(L10n::m()("nothing_to_confirm"), "dim");
        return;
    }
    // Clear first: the action may ask again.
    const std::function<void()> action = std::move(m_pending->action);
    // The action was moved into a local because this reset destroys what m_pending holds, and the
    // function must outlive its own call.
    m_pending.reset();
    // Calling an empty std::function throws, so a question without an action is simply closed.
    if (action) action();
}

// With no question pending, nothing is logged even when `silent` is false.
void CommandRouter::cancelPending(bool silent)
{
    if (m_pending && !silent) log(L10n::m()("cancelled"), "dim");
    m_pending.reset();
}

} // namespace qm
