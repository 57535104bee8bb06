/*
 * Turns a word typed after the help command into a finished help page. A constant table maps
 * synonyms to one topic name, and resolveHelpTopic searches it after normalising the word.
 * helpTopic then uses that name to choose a builder: the overview and the level page are called
 * directly, other topics go through the page map of the catalog's language. A word that leads to
 * no page ends in two lines taken from the message catalog, so the caller gets a page in that case
 * too.
 */
#include "l10n/help_topics.h"

#include "l10n/help_en.h"
#include "l10n/help_pl.h"
#include "l10n/messages.h"
#include "l10n/text_case.h"

#include <array>

namespace qm {

namespace {

// One row of the synonym table. The topic has to be a name helpTopic can act on: "overview" and
// "level" have their own branches there, and the others are looked up as keys in the page maps. A
// new topic therefore needs both a row here and a page in both languages.
struct TopicWords {
    std::string_view topic;
    // Four is the most words a row can hold; a fifth would not compile until the size is raised.
    // Rows with fewer words are filled up with empty views, which the search has to skip.
    std::array<std::string_view, 4> words;
};

// Every word the help command understands, by the topic it opens. Empty slots pad the rows.
constexpr std::array kTopicWords{
    TopicWords{"overview", {"help", "topics", "overview"}},
    TopicWords{"basics", {"basics"}},
    TopicWords{"garden", {"garden", "field"}},
    TopicWords{"economy", {"economy", "shop"}},
    TopicWords{"tools", {"tools", "items"}},
    TopicWords{"kitchen", {"kitchen", "cook", "recipes", "pantry"}},
    TopicWords{"weather", {"weather"}},
    TopicWords{"upgrades", {"upgrades", "upgrade", "calendar", "forecast"}},
    TopicWords{"stats", {"stats", "statistics", "status"}},
    TopicWords{"pests", {"pests", "pest"}},
    TopicWords{"soil", {"soil", "soils"}},
    TopicWords{"companions", {"companions", "companion"}},
    TopicWords{"quests", {"quests", "quest"}},
    TopicWords{"level", {"level", "levels", "leveling", "farmer"}},
    TopicWords{"clicks", {"clicks", "mouse"}},
    TopicWords{"keys", {"keys", "keyboard", "klawisze"}},
    TopicWords{"cmds", {"cmds", "commands"}},
};

} // namespace

// Walks the table row by row and returns the topic of the first match, so a word listed in two
// rows would open the earlier one. For example " Pantry" becomes "pantry", matches the kitchen row
// and returns "kitchen". The words of both languages share this table, so "klawisze" opens the
// keys topic in English as well.
std::string resolveHelpTopic(std::string_view word)
{
    // The table is written in lower case and compared exactly, so trimming and lowering must come
    // before the search.
    std::string key = lowered(trimmed(word));
    // An argument made of blanks is empty only after trimming, which is why this test looks at the
    // key and not at the word passed in.
    if (key.empty()) return "overview";
    for (const TopicWords& entry : kTopicWords) {
        for (const std::string_view w : entry.words) {
            // The emptiness test keeps the padding slots from ever counting as a word.
            if (!w.empty() && w == key) return std::string{entry.topic};
        }
    }
    // The normalised word is handed back instead of an error, which leaves the decision to
    // helpTopic: its map lookup either finds a page under that name or falls through to the hint
    // lines.
    return key;
}

// The four progress values matter for the level page alone; for other topics they are ignored.
HelpPage GameMessages::helpTopic(std::string_view topic, std::int64_t into, std::int64_t level, bool maxed,
                                 std::int64_t need) const
{
    // The language is that of this catalog, not the current one in L10n, so a call on the English
    // catalog gives English pages whatever the player has chosen.
    const bool polish = app_lang::isPolish(m_lang);
    const std::string resolved = resolveHelpTopic(topic);
    // The overview and the level page are settled before the map lookup because the maps do not
    // hold them, and the level page also needs arguments that the map's builders do not take.
    if (resolved == "overview") return polish ? helpOverviewPl() : helpOverviewEn();
    if (resolved == "level") return polish ? helpLevelPl(into, level, maxed, need) : helpLevelEn(into, level, maxed, need);

    const HelpPageMap& pages = polish ? helpPagesPl() : helpPagesEn();
    // The map stores builders, not pages, so the page is made by the call at the end, at the
    // moment it is asked for.
    if (const auto it = pages.find(resolved); it != pages.end()) return it->second();
    // The topic is still unknown here. Both lines go through call, so a template the Polish
    // catalog lacks would come from the English one.
    return {
        {call("help_unknown_topic", {{"topic", lowered(topic)}}), "error"},
        {call("help_try"), "dim"},
    };
}

} // namespace qm
