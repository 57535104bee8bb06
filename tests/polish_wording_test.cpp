#include "l10n/catalog.h"
#include "l10n/entity_texts.h"
#include "l10n/help_pl.h"
#include "l10n/message_texts.h"
#include "l10n/text_case.h"
#include "l10n/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace qm {
namespace {

// One Polish text the player can read, and where it lives.
struct ShownText {
    std::string where;
    std::string text;
};

void addPage(std::vector<ShownText>& into, const std::string& where, const HelpPage& page)
{
    for (std::size_t i = 0; i < page.size(); ++i) {
        into.push_back({where + " line " + std::to_string(i), page[i].text});
    }
}

void addEntities(std::vector<ShownText>& into, const std::string& kind, const EntityTexts& texts)
{
    for (const EntityText& e : texts.entries()) into.push_back({kind + " " + std::string{e.id}, std::string{e.text}});
}

// Every Polish text: the catalog, every help page and every entity name and blurb.
const std::vector<ShownText>& polishTexts()
{
    static const std::vector<ShownText> all = [] {
        std::vector<ShownText> texts;
        for (const MessageText& t : polishMessageTexts()) texts.push_back({std::string{t.key}, std::string{t.text}});
        addPage(texts, "help overview", helpOverviewPl());
        addPage(texts, "help level", helpLevelPl(10, 3, false, 90));
        addPage(texts, "help level (top)", helpLevelPl(0, 35, true, 0));
        for (const auto& [topic, page] : helpPagesPl()) addPage(texts, "help " + std::string{topic}, page());
        const EntityCatalog& c = polishEntityCatalog();
        addEntities(texts, "plant", c.plantNames);
        addEntities(texts, "dish", c.recipeNames);
        addEntities(texts, "item", c.itemNames);
        addEntities(texts, "upgrade", c.upgradeNames);
        addEntities(texts, "soil", c.soilNames);
        addEntities(texts, "mood", c.moodNames);
        addEntities(texts, "obstacle", c.obstacleNames);
        addEntities(texts, "weather", c.weatherNames);
        addEntities(texts, "weather blurb", c.weatherBlurbs);
        addEntities(texts, "soil blurb", c.soilBlurbs);
        addEntities(texts, "mood blurb", c.moodBlurbs);
        addEntities(texts, "item blurb", c.itemBlurbs);
        addEntities(texts, "upgrade blurb", c.upgradeBlurbs);
        addEntities(texts, "dish blurb", c.recipeFlavorBlurbs);
        return texts;
    }();
    return all;
}

// The lower-cased words of a text: runs of ASCII and Polish letters, so
// "Dynamitem 💣?" gives "dynamitem".
std::vector<std::string> wordsOf(std::string_view text)
{
    static constexpr std::string_view kPolishLetters = "ąćęłńóśźż";
    const std::string lower = lowered(text);
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i < lower.size();) {
        const std::size_t length = std::max<std::size_t>(1, utf8SequenceLength(lower, i));
        const std::string_view piece = std::string_view{lower}.substr(i, length);
        const bool letter = length == 1 ? (piece[0] >= 'a' && piece[0] <= 'z')
                                        : length == 2 && kPolishLetters.find(piece) != std::string_view::npos;
        if (letter) {
            word += piece;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
        i += length;
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

// A game thing with the one word the Polish texts use for it, and what must not name it.
struct Term {
    std::string_view thing;
    std::string_view chosen;
    std::vector<std::string_view> words;      // forbidden whole words
    std::vector<std::string_view> stems;      // forbidden word beginnings
    std::vector<std::string_view> exceptions; // whole words that begin like a stem but are fine
    std::vector<std::string_view> phrases;    // forbidden phrases, lower case
};

const std::vector<Term>& terms()
{
    static const std::vector<Term> table{
        // "dynamite" is the item id typed in commands.
        {"blast item", "ładunek wybuchowy", {}, {"dynamit"}, {"dynamite"}, {}},
        {"fallow", "ugór", {}, {"odłog", "odłóg"}, {}, {}},
        {"event log", "dziennik", {"log", "logu", "logiem", "logach"}, {}, {}, {}},
        {"tools' sell desk", "skup narzędzi", {}, {"złomowani"}, {}, {}},
        {"bumper harvest", "obfity zbiór", {}, {"obfitoś"}, {}, {}},
        {"plot obstacle", "przeszkoda", {}, {"skał"}, {}, {}},
        {"shoo penalty", "plon −1", {}, {}, {}, {"zbiór −1"}},
        // The chance a dish does not burn, never read as how far it has cooked.
        {"cook success", "skuteczność", {}, {}, {}, {"gotowanie {pct}", "udane gotowanie", "gotowanie 60"}},
        // "plon" is what a harvest yields; what is bought, planted and sold is a plant.
        {"plantable crop", "roślina", {}, {}, {},
         {"nieznany plon", "<plon>", "wybrany plon", "wybierz plon z", "zapas plonów", "sprzedaż plonów",
          "wszystkie plony", "brak plonów", "plony lubią", "każdy plon"}},
    };
    return table;
}

// What names a thing in a text otherwise than its chosen word; empty when nothing does.
std::vector<std::string> strayWords(const Term& term, std::string_view text)
{
    std::vector<std::string> found;
    for (const std::string& word : wordsOf(text)) {
        for (const std::string_view bad : term.words) {
            if (word == bad) found.push_back(word);
        }
        bool excepted = false;
        for (const std::string_view ok : term.exceptions) excepted = excepted || word == ok;
        if (excepted) continue;
        for (const std::string_view stem : term.stems) {
            if (word.starts_with(stem)) found.push_back(word);
        }
    }
    const std::string padded = " " + lowered(text) + " ";
    for (const std::string_view phrase : term.phrases) {
        if (padded.find(phrase) != std::string::npos) found.emplace_back(phrase);
    }
    return found;
}

TEST(PolishWording, StrayWords_CatchesOtherWordsButNotIdsOrTheChosenOne)
{
    const Term& blast = terms()[0];
    EXPECT_EQ(strayWords(blast, "wysadzić 🪨 Kamień @3 Dynamitem 💣?"), std::vector<std::string>{"dynamitem"});
    EXPECT_TRUE(strayWords(blast, "💣 dynamite   dig <poletko> blast").empty());
    EXPECT_TRUE(strayWords(blast, "brak ładunków wybuchowych").empty());
    const Term& log = terms()[2];
    EXPECT_EQ(strayWords(log, "pokazuje w logu ikony").size(), 1u);
    EXPECT_TRUE(strayWords(log, "quillmoss-term: ekologiczny dziennik").empty());
    const Term& crop = terms().back();
    EXPECT_EQ(strayWords(crop, "nieznany plon \"x\"").size(), 1u);
    EXPECT_TRUE(strayWords(crop, "Zbierz dowolny plon 3×").empty());
}

TEST(PolishWording, EveryText_NamesEachGameThingByItsOneWord)
{
    for (const ShownText& shown : polishTexts()) {
        for (const Term& term : terms()) {
            for (const std::string& stray : strayWords(term, shown.text)) {
                ADD_FAILURE() << shown.where << ": \"" << stray << "\" for the " << term.thing << " (say \""
                              << term.chosen << "\")\n  " << shown.text;
            }
        }
    }
}

// Names come in as the capitalised nominative ("Zupa cebulowa", "Glina"), so no
// verb that wants another case and no adjective of a fixed gender may stand
// right before one; a colon ("kupiono: 🌱 Trawa") or a noun ("gotowe danie 🍜 …") goes between.
constexpr std::string_view kNameSlots[] = {"{emoji} {name}", "{name}", "{soilEmoji} {soilName}",
                                           "{moodEmoji} {moodName}", "{emoji} {dish}"};
constexpr std::string_view kWordsBeforeNoName[] = {
    "kupiono", "odebrano", "odblokowano", "ulepszono", "odsłonięto", "wyrzucono", "sprzedaj",
    "gotowe",  "gotowa",   "gotowy",      "spalone",   "spalona",    "spalony",
};

std::vector<std::string> nameAfterBoundWord(std::string_view templateText)
{
    std::vector<std::string> found;
    const std::string lower = lowered(templateText);
    for (const std::string_view word : kWordsBeforeNoName) {
        for (const std::string_view slot : kNameSlots) {
            const std::string bad = std::string{word} + " " + lowered(slot); // the template is lowered too
            const std::size_t at = lower.find(bad);
            if (at != std::string::npos && (at == 0 || lower[at - 1] == ' ')) found.push_back(bad);
        }
    }
    return found;
}

TEST(PolishWording, NameAfterBoundWord_SeesVerbOrAdjectiveButNotLabel)
{
    EXPECT_EQ(nameAfterBoundWord("kupiono {emoji} {name} (−{price}$)"),
              std::vector<std::string>{"kupiono {emoji} {name}"});
    EXPECT_EQ(nameAfterBoundWord("palnik {n}: Gotowe {emoji} {name}"), std::vector<std::string>{"gotowe {emoji} {name}"});
    EXPECT_EQ(nameAfterBoundWord("@{n} · odsłonięto {soilEmoji} {soilName}"),
              std::vector<std::string>{"odsłonięto {soilemoji} {soilname}"});
    EXPECT_TRUE(nameAfterBoundWord("kupiono: {emoji} {name} (−{price}$)").empty());
    EXPECT_TRUE(nameAfterBoundWord("palnik {n}: gotowe danie {emoji} {name}").empty());
}

TEST(PolishWording, CatalogTemplates_PutNoNameRightAfterAVerbOrGenderedAdjective)
{
    for (const MessageText& t : polishMessageTexts()) {
        for (const std::string& bad : nameAfterBoundWord(t.text)) {
            ADD_FAILURE() << t.key << ": \"" << bad << "\"\n  " << t.text;
        }
    }
}

} // namespace
} // namespace qm
