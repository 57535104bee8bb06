/*
 * Completes a command line from its last word. The text is split into words; a single word is
 * matched against the verbs, while with two words the first picks a candidate list and the second
 * filters it by prefix. Lines of three words or more get no completion. Each branch ends in
 * completeOrList, which answers a single match and sends several to the router's log.
 */
#include "commands/autocomplete.h"

#include "config/plants.h"
#include "config/recipes.h"
#include "config/weather_items.h"
#include "game/inventory.h"
#include "game/kitchen.h"
#include "l10n/text_case.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace qm {

namespace {

// The verbs Tab offers, in this order; aliases are left out.
constexpr std::array<std::string_view, 35> kVerbs{
    "plant",  "dig",     "hive",   "confirm", "cancel",  "water",  "fert",     "spray",
    "shoo",   "harvest", "shop",   "tools",   "kitchen", "cook",   "claim",    "serve",
    "sell",   "buy",     "inv",    "garden",  "stats",   "weather", "forecast", "soil",
    "quest",  "next",    "zoom",   "lang",    "mute",    "notify", "author",   "about",
    "reset",  "clear",   "help",
};
// Kept as text because completion compares typed prefixes: "1" matches all four, "12" only "125".
constexpr std::array<std::string_view, 4> kZoomValues{"100", "125", "150", "175"};
constexpr std::array<std::string_view, 2> kLangCodes{"en", "pl"};
// Both "mute" and "notify" take these.
constexpr std::array<std::string_view, 2> kSwitchWords{"on", "off"};
constexpr std::array<std::string_view, 16> kHelpTopics{
    "basics",     "garden", "economy", "tools",    "kitchen", "weather", "soil",  "pests",
    "companions", "quests", "level",   "upgrades", "stats",   "clicks",  "keys",  "cmds",
};

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Splits at every run of white space without trimming first, so a leading
// space gives an empty first word and a trailing space an empty last word.
std::vector<std::string> splitUntrimmed(std::string_view text)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!isWhiteSpace(text[i])) {
            ++i;
            continue;
        }
        words.emplace_back(text.substr(start, i - start));
        while (i < text.size() && isWhiteSpace(text[i])) ++i;
        start = i;
    }
    // Runs for empty text too, so the result has at least one word and autocomplete can read
    // words.front(). The text "cook " gives "cook" and an empty word.
    words.emplace_back(text.substr(start));
    return words;
}

bool isOneOf(std::string_view word, std::initializer_list<std::string_view> options)
{
    for (const std::string_view option : options) {
        if (word == option) return true;
    }
    return false;
}

// Keeps the order of `ids`. An empty prefix keeps everything, which is how a space after a verb
// lists all its arguments. The comparison minds case, so callers lower the typed word where
// letters matter.
template <typename Ids>
std::vector<std::string> startingWith(const Ids& ids, std::string_view prefix)
{
    std::vector<std::string> kept;
    for (const auto& id : ids) {
        if (std::string_view{id}.starts_with(prefix)) kept.emplace_back(id);
    }
    return kept;
}

// One match completes as `head` + the match + `tail`; several go to the log.
std::optional<std::string> completeOrList(CommandRouter& router, const std::vector<std::string>& candidates,
                                          std::string_view head, std::string_view tail)
{
    // With the verbs, "zo" matches only "zoom" and answers "zoom ". No match and several matches
    // both answer nothing, but only several leave a log line.
    if (candidates.size() == 1) return std::string{head} + candidates.front() + std::string{tail};
    if (candidates.size() > 1) {
        std::string listed;
        for (const std::string& candidate : candidates) {
            if (!listed.empty()) listed += "  ";
            listed += candidate;
        }
        router.log(std::move(listed), "dim");
    }
    return std::nullopt;
}

// Locked dishes are left out, so completion neither lists nor fills in a dish the player cannot
// cook yet.
std::vector<std::string> unlockedRecipes(GameState& state, std::string_view prefix)
{
    std::vector<std::string> kept;
    for (const std::string& id : startingWith(recipeIds(), prefix)) {
        if (recipeUnlocked(state, id)) kept.push_back(id);
    }
    return kept;
}

// "all", then every crop in stock, then every tool held, in table order.
std::vector<std::string> sellables(const GameState& state, std::string_view prefix)
{
    // "all" passes through the same prefix filter as the ids. With nothing in stock it is the only
    // candidate, so "sell " completes straight to "sell all ".
    std::vector<std::string> ids{"all"};
    for (const std::string& id : plantIds()) {
        if (stockCount(state, id) > 0) ids.push_back(id);
    }
    for (const std::string& id : itemIds()) {
        if (itemCount(state, id) > 0) ids.push_back(id);
    }
    return startingWith(ids, prefix);
}

} // namespace

std::optional<std::string> autocomplete(CommandRouter& router, std::string_view text)
{
    const std::vector<std::string> words = splitUntrimmed(text);
    const std::string verb = lowered(words.front());

    // Empty text lands here as one empty word and lists every verb. A leading space instead gives
    // an empty verb and a second word, which matches no branch below and completes nothing.
    if (words.size() == 1) return completeOrList(router, startingWith(kVerbs, verb), "", " ");
    if (words.size() != 2) return std::nullopt;

    // The verb as typed goes back into the line for cooking and zoom, so "ZOOM 12" becomes "ZOOM
    // 125". The branches with a fixed head rewrite an alias instead: "language p" becomes "lang
    // pl".
    const std::string& typedVerb = words[0];
    const std::string& word = words[1];
    const std::string wordLower = lowered(word);
    if (isOneOf(verb, {"cook", "recipe"})) {
        return completeOrList(router, unlockedRecipes(router.ctx().state, wordLower), typedVerb + " ", " ");
    }
    if (isOneOf(verb, {"zoom", "scale", "appsize", "size"})) {
        return completeOrList(router, startingWith(kZoomValues, word), typedVerb + " ", "");
    }
    if (isOneOf(verb, {"lang", "language", "język"})) {
        return completeOrList(router, startingWith(kLangCodes, wordLower), "lang ", "");
    }
    if (isOneOf(verb, {"mute", "wycisz"})) {
        return completeOrList(router, startingWith(kSwitchWords, wordLower), "mute ", "");
    }
    if (isOneOf(verb, {"notify", "powiadom"})) {
        return completeOrList(router, startingWith(kSwitchWords, wordLower), "notify ", "");
    }
    if (isOneOf(verb, {"help", "?"})) {
        return completeOrList(router, startingWith(kHelpTopics, wordLower), "help ", "");
    }
    // The trailing space leaves room for the quantity that cmdSell reads as its second argument.
    if (verb == "sell") return completeOrList(router, sellables(router.ctx().state, wordLower), "sell ", " ");
    return std::nullopt;
}

} // namespace qm
