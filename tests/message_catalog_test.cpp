/*
 * Compares the English and Polish message tables with each other and with rules on their form.
 * Tests that need a text by key go through maps built once from the tables, while those about
 * duplicates, order or form walk the raw spans, where repeated keys and the original order are
 * still visible. Small parsers pull placeholder names and typographic marks out of a text, so that
 * a translation can be checked without knowing its words. Other tests pin chosen rows word for
 * word. A new or renamed key must therefore appear in both tables at the same position, and
 * sometimes in the lists kept here.
 */
#include "l10n/message_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {
namespace {

using TextMap = std::map<std::string_view, std::string_view>;

// emplace keeps the first text of a repeated key and drops later ones without notice, so
// duplicates cannot be found through this map. The map holds views, not copies, and is valid only
// while the characters behind the table live.
TextMap byKey(std::span<const MessageText> texts)
{
    TextMap map;
    for (const MessageText& t : texts) map.emplace(t.key, t.text);
    return map;
}

// Built on the first call and then shared. Returning a reference matters: callers compare find()
// from one call with end() from another, which is valid only when both come from the same map.
const TextMap& englishTexts()
{
    static const TextMap map = byKey(englishMessageTexts());
    return map;
}

const TextMap& polishTexts()
{
    static const TextMap map = byKey(polishMessageTexts());
    return map;
}

// Pairs each table with its language code, so that a failure in a loop over both can say which
// language is at fault.
const std::array<std::pair<std::string_view, std::span<const MessageText>>, 2>& bothCatalogs()
{
    static const std::array<std::pair<std::string_view, std::span<const MessageText>>, 2> catalogs{{
        {"en", englishMessageTexts()},
        {"pl", polishMessageTexts()},
    }};
    return catalogs;
}

// The names between braces, e.g. {"n", "emoji"} for "{emoji} @{n}".
std::set<std::string> placeholderNames(std::string_view text)
{
    std::set<std::string> names;
    std::size_t open = text.find('{');
    while (open != std::string_view::npos) {
        // Searching for either brace finds a nested opening one as well as the closing one. In "{a
        // {b}" the search from the first brace stops at the second, the scan restarts there, and
        // only "b" is collected.
        const std::size_t close = text.find_first_of("{}", open + 1);
        // An opening brace that is never closed yields no name.
        if (close == std::string_view::npos) break;
        if (text[close] == '{') {
            open = close;
            continue;
        }
        // For "{n}" open is 0 and close is 2, so one character from position 1 is taken: "n".
        names.emplace(text.substr(open + 1, close - open - 1));
        open = text.find('{', close + 1);
    }
    return names;
}

// The marks a translation must carry over: every character from U+2000 up
// (dashes, dots, arrows, ×, −, box lines, emoji) plus "$", "%" and "@".
std::multiset<char32_t> typographicMarks(std::string_view text)
{
    // A multiset keeps the number of times a mark occurs but not its position, so a translation
    // may move an arrow but not drop one of two.
    std::multiset<char32_t> marks;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The first byte of a UTF-8 character tells its length: below 0x80 one byte, below 0xE0
        // two, below 0xF0 three, otherwise four. This expects well-formed text, with i at the
        // start of a character.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t cp = length == 1 ? lead : length == 2 ? (lead & 0x1Fu) : length == 3 ? (lead & 0x0Fu) : (lead & 0x07u);
        // The second condition stops a character cut off at the end of the text from reading past
        // it.
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            // Every further byte adds six bits. The minus sign is E2 88 92: the lead leaves 0x2,
            // the next byte makes 0x88, the last 0x2212.
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        }
        // Polish letters such as ą (U+0105) lie below the limit and are left out; otherwise every
        // translated text would differ from its English one.
        if (cp >= 0x2000 || cp == U'$' || cp == U'%' || cp == U'@') marks.insert(cp);
        i += length;
    }
    return marks;
}

bool isKeyWord(std::string_view key)
{
    // The empty test has to come first, since front() and back() may not be called on an empty
    // view.
    if (key.empty() || key.front() < 'a' || key.front() > 'z' || key.back() == '_') return false;
    // Together with the checks on the first and last character, this puts at least one letter or
    // digit on both sides of every underscore.
    if (key.find("__") != std::string_view::npos) return false;
    return std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

TEST(MessageCatalog, Keys_NoDuplicatesInEitherLanguage)
{
    // Reads the raw tables, because the maps have already merged repeated keys.
    for (const auto& [lang, texts] : bothCatalogs()) {
        std::set<std::string_view> seen;
        for (const MessageText& t : texts) {
            EXPECT_TRUE(seen.insert(t.key).second) << lang << " repeats " << t.key;
        }
    }
}

TEST(MessageCatalog, Keys_SameInBothLanguagesAndSameOrder)
{
    for (const auto& [key, text] : englishTexts()) {
        EXPECT_TRUE(polishTexts().contains(key)) << "Polish lacks " << key;
    }
    for (const auto& [key, text] : polishTexts()) {
        EXPECT_TRUE(englishTexts().contains(key)) << "English lacks " << key;
    }
    // Same order keeps the two files side by side area for area.
    std::vector<std::string_view> englishKeys;
    // The loops above name the missing key; comparing the lists then catches a different order,
    // and also a key repeated in one language only.
    std::vector<std::string_view> polishKeys;
    for (const MessageText& t : englishMessageTexts()) englishKeys.push_back(t.key);
    for (const MessageText& t : polishMessageTexts()) polishKeys.push_back(t.key);
    EXPECT_EQ(englishKeys, polishKeys);
}

TEST(MessageCatalog, Keys_AreLowerCaseAsciiWordsJoinedByUnderscores)
{
    for (const auto& [lang, texts] : bothCatalogs()) {
        for (const MessageText& t : texts) EXPECT_TRUE(isKeyWord(t.key)) << lang << ": \"" << t.key << "\"";
    }
    EXPECT_FALSE(isKeyWord("Plot_slot"));
    EXPECT_FALSE(isKeyWord("plot__slot"));
    EXPECT_FALSE(isKeyWord("plot-slot"));
    // Digits are allowed anywhere but at the front, even as a whole word after an underscore.
    EXPECT_TRUE(isKeyWord("weathercal_reli_1"));
}

TEST(MessageCatalog, PlaceholderNames_ReadFromBraces)
{
    EXPECT_EQ(placeholderNames("{emoji} @{n} ({water}/{max}) · −1💧"),
              (std::set<std::string>{"emoji", "n", "water", "max"}));
    // The result is a set, so a placeholder used twice is listed once.
    EXPECT_EQ(placeholderNames("no {plantId} — shop buy {plantId}"), (std::set<std::string>{"plantId"}));
    EXPECT_TRUE(placeholderNames("nothing ready").empty());
}

TEST(MessageCatalog, PolishTemplate_UsesExactlyEnglishPlaceholders)
{
    for (const auto& [key, english] : englishTexts()) {
        const auto polish = polishTexts().find(key);
        if (polish == polishTexts().end()) continue; // reported by the key test
        // Only the set of names has to agree: a translation may reorder placeholders or repeat
        // one. A name missing from the Polish text would lose its value, and an extra one would
        // never be filled.
        EXPECT_EQ(placeholderNames(polish->second), placeholderNames(english))
            << key << "\n  en: " << english << "\n  pl: " << polish->second;
    }
}

// Polish texts that may read exactly like English: they hold only
// placeholders, ids, units, numbers, command words or symbols, or the boot
// banner, which stays as it is in both languages.
constexpr std::array kSameInBothLanguages = std::to_array<std::string_view>({
    // durations: numbers and the units s, m, h, d
    "dur_sec", "dur_min_sec", "dur_min", "dur_hour_min", "dur_day_hour",
    // progress and tier formats: numbers, "xp" and the tier mark "T"
    "stats_xp", "ui_upgrade_tier_meta",
    // fragments of placeholders, emoji and signs
    "note_soil", "note_mood", "harvest_fert", "harvest_shoo", "harvest_xp", "harvest_soil", "qty_note",
    // report rows built only from placeholders and signs
    "soil_describe", "soil_blurb_line", "soil_count_row", "soil_mood_row", "inv_row_tool", "inv_row_upgrade",
    "weather_line", "stats_plant_row", "ui_locked_upgrade", "next_in",
    // command words typed in English in both languages
    "ui_hint_desktop", "ui_footer_confirm",
    // the boot banner, and the name desktop notices go out under
    "boot_online", "notice_app",
});

TEST(MessageCatalog, PolishText_DiffersFromEnglishOutsideAllowList)
{
    const std::set<std::string_view> allowed(kSameInBothLanguages.begin(), kSameInBothLanguages.end());
    // A listed key that was renamed or removed fails here, so the list cannot keep dead entries. A
    // listed text is free to differ from English; the list permits equality without demanding it.
    for (const std::string_view key : allowed) EXPECT_TRUE(englishTexts().contains(key)) << "stale entry " << key;
    for (const auto& [key, english] : englishTexts()) {
        const auto polish = polishTexts().find(key);
        if (polish == polishTexts().end() || allowed.contains(key)) continue;
        EXPECT_NE(polish->second, english) << key << " is not translated";
    }
}

TEST(MessageCatalog, PolishText_KeepsTypographicMarksOfEnglish)
{
    for (const auto& [key, english] : englishTexts()) {
        const auto polish = polishTexts().find(key);
        // A missing key is skipped, as the key test reports it, and end() must not be dereferenced
        // below.
        if (polish == polishTexts().end()) continue;
        EXPECT_EQ(typographicMarks(polish->second), typographicMarks(english))
            << key << "\n  en: " << english << "\n  pl: " << polish->second;
    }
    EXPECT_NE(typographicMarks("−1💧"), typographicMarks("-1💧")); // the minus sign is not a hyphen
}

TEST(MessageCatalog, PolishRows_GivenTextsAreVerbatim)
{
    // These are raw templates, with placeholders still unfilled. The space that opens " KRYT!" is
    // part of the text.
    const std::pair<std::string_view, std::string_view> rows[] = {
        {"plant_unknown", "nieznana roślina \"{plantId}\""},
        {"planted", "posadzono {emoji} {name} @{n} (zapas ×{left}){note}"},
        {"watered", "podlano {emoji} @{n} ({water}/{max}) · −1💧"},
        {"harvest_crit", " KRYT!"},
        {"level_up", "★ poziom farmera {level}! zajrzyj do sklepu po nowe plony"},
        {"not_found", "nie znaleziono: {cmd}"},
        {"reset_confirm", "WYMAZAĆ cały postęp? wpisz reset yes"},
        {"lang_status", "język: {label} ({code}) · opcje: en pl"},
        {"lang_unknown", "nieznany język \"{raw}\" — spróbuj: lang en|pl"},
        {"help_try", "spróbuj: help · help upgrades · help stats · help cmds"},
        {"dur_min_sec", "{m}m{s}s"},
        {"ui_chip_run", "{n}ros"},
        {"tab_inv", "ekwipunek"},
        {"customer_guest", "Gość"},
        {"boot_online", "proc-monitor online"},
        {"quest_harvest", "Zbierz {name} {n}×"},
    };
    for (const auto& [key, text] : rows) {
        const auto polish = polishTexts().find(key);
        // The fatal form is needed, because the next line reads through the iterator.
        ASSERT_NE(polish, polishTexts().end()) << key;
        EXPECT_EQ(polish->second, text) << key;
    }
}

TEST(MessageCatalog, EnglishRows_MatchShippedTexts)
{
    const std::pair<std::string_view, std::string_view> rows[] = {
        {"planted", "planted {emoji} {name} @{n} (stock ×{left}){note}"},
        {"watered", "watered {emoji} @{n} ({water}/{max}) · −1💧"},
        {"not_found", "not found: {cmd}"},
        {"plant_unknown", "unknown plant \"{plantId}\""},
        {"harvest_crit", " CRIT!"},
        {"shoo_done", "✋ 🐛 gone @{n} · harvest −1 (min 1)"},
        {"customer_arrived", "{face} {customer} wants {emoji} {dish}{qtyNote} · pays {pay}$"},
        {"header_tools", "── tools ── water · fert · pesticide · blast"},
        {"kitchen_rep_offline_grace", "{n} left while away — no reputation loss (offline > 4h)"},
        {"ui_upgrade_buy_tip", "{blurb}\nnext T{tier} · {status} (now T{owned})"},
        {"level_up", "★ farmer level {level}! check the shop for new crops"},
        {"quest_harvest", "Harvest {name} {n}×"},
        {"boot_online", "proc-monitor online"},
        {"dur_hour_min", "{h}h{m}m"},
    };
    for (const auto& [key, text] : rows) {
        const auto english = englishTexts().find(key);
        ASSERT_NE(english, englishTexts().end()) << key;
        EXPECT_EQ(english->second, text) << key;
    }
}

TEST(MessageCatalog, TabKeys_ExistForEveryView)
{
    for (const std::string_view view : {"garden", "shop", "tools", "kitchen", "inv"}) {
        // Tab labels are looked up by view name with a "tab_" prefix, so a view added to this list
        // needs a text in both tables.
        const std::string key = "tab_" + std::string{view};
        EXPECT_TRUE(englishTexts().contains(key)) << key;
        EXPECT_TRUE(polishTexts().contains(key)) << key;
    }
}

TEST(MessageCatalog, TwoLineTips_HoldOneRealLineBreak_OtherTextsNone)
{
    const std::set<std::string_view> twoLine{"ui_upgrade_buy_tip", "ui_upgrade_owned_tip", "ui_shop_sell_tip",
                                             "ui_tools_sell_tip"};
    for (const auto& [lang, texts] : bothCatalogs()) {
        // Built from the table at hand, so the presence check below applies to each language in
        // turn.
        const TextMap map = byKey(texts);
        for (const std::string_view key : twoLine) {
            ASSERT_TRUE(map.contains(key)) << lang << " lacks " << key;
        }
        for (const MessageText& t : texts) {
            const auto breaks = std::count(t.text.begin(), t.text.end(), '\n');
            // The programs' usage texts are pages printed as they are, never log lines.
            if (t.key == "term_usage" || t.key == "window_usage") {
                // The usage pages have fixed numbers of line breaks, the same in both languages: a
                // line added to one page must be added to the other, and the number here raised.
                // The continue also exempts these pages from the backslash check.
                EXPECT_EQ(breaks, t.key == "term_usage" ? 26 : 18) << lang << ": " << t.key;
                continue;
            }
            EXPECT_EQ(breaks, twoLine.contains(t.key) ? 1 : 0) << lang << ": " << t.key;
            // A backslash in the stored text means that a break was written as two visible
            // characters instead of one real newline.
            EXPECT_EQ(t.text.find('\\'), std::string_view::npos) << lang << ": escaped text in " << t.key;
        }
    }
}

TEST(MessageCatalog, Fragments_StartWithLeadingSpace)
{
    // Fragments are set directly behind other text, as in "(stock ×{left}){note}", where the
    // template has no space of its own. Without the leading space the words would run together.
    const std::set<std::string_view> fragmentKeys{
        "harvest_crit", "harvest_fert", "harvest_shoo", "harvest_xp",  "harvest_soil",  "harvest_replant",
        "served_tip",   "served_rush",  "served_rep",   "qty_note",    "fert_mood_note",
    };
    // Prefixes cover whole families, so a new key beginning with "note_", "loot_" or
    // "upgrade_note_" falls under the rule without being listed.
    const auto isFragment = [&](std::string_view key) {
        return fragmentKeys.contains(key) || key.starts_with("note_") || key.starts_with("loot_")
            || key.starts_with("upgrade_note_");
    };
    // The loop over the tables passes silently over keys that do not exist, so a renamed fragment
    // would escape the rule if its presence were not checked here.
    for (const std::string_view key : fragmentKeys) EXPECT_TRUE(englishTexts().contains(key)) << key;
    // One known key for each prefix shows that the prefix still matches something.
    for (const std::string_view key : {"note_companion", "loot_watercan", "upgrade_note_hive"}) {
        EXPECT_TRUE(englishTexts().contains(key)) << key;
    }
    for (const auto& [lang, texts] : bothCatalogs()) {
        for (const MessageText& t : texts) {
            if (isFragment(t.key)) {
                EXPECT_TRUE(t.text.starts_with(' ')) << lang << ": " << t.key;
            }
        }
    }
}

} // namespace
} // namespace qm
