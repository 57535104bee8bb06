/*
 * Checks the help pages in English and Polish and the command that prints them. The tests ask the
 * message catalogs for a page by word and compare it, text and style, with fixed lines or with its
 * twin in the other language. Two helpers, sameShape and numbersAndEmoji, find translations that
 * drifted from the English, and have tests of their own. The last fixture calls runHelp with a
 * context of its own and reads the answer back from the log; there the farmer's progress comes
 * from the game state and the language from L10n.
 */
#include "commands/command_router.h"
#include "commands/help.h"
#include "config/progression.h"
#include "l10n/help_en.h"
#include "l10n/help_pl.h"
#include "l10n/help_topics.h"
#include "l10n/l10n.h"
#include "l10n/utf8.h"
#include "support/fixed_clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <future>
#include <string>
#include <utility>
#include <vector>

namespace qm {
namespace {

// Every topic that has a page.
const std::vector<std::string> kTopics{"overview", "basics",  "garden", "economy", "tools", "kitchen",
                                       "weather",  "upgrades", "stats",  "pests",   "soil",  "companions",
                                       "quests",   "level",   "clicks", "keys",  "cmds"};

std::vector<std::string> stylesOf(const HelpPage& page)
{
    std::vector<std::string> styles;
    for (const HelpLine& line : page) styles.push_back(line.style);
    return styles;
}

// A translated page must line up with its English twin: same length, same styles in order.
::testing::AssertionResult sameShape(const HelpPage& english, const HelpPage& translated)
{
    // Length goes first: the loop below indexes both pages up to the English size.
    if (english.size() != translated.size()) {
        return ::testing::AssertionFailure() << english.size() << " English lines but " << translated.size()
                                             << " translated";
    }
    for (std::size_t i = 0; i < english.size(); ++i) {
        if (english[i].style != translated[i].style) {
            return ::testing::AssertionFailure() << "line " << i << ": style " << translated[i].style << " where English has "
                                                 << english[i].style;
        }
    }
    return ::testing::AssertionSuccess();
}

// What a translation must carry over unchanged: runs of digits and the emoji and symbols (U+2600 and up).
std::vector<std::string> numbersAndEmoji(const std::string& text)
{
    // Marks are kept in the order they occur, so a translation that swaps two different numbers
    // also differs. Signs and decimal points are not marks: 1.5 and 1,5 both give 1 and 5.
    std::vector<std::string> marks;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= '0' && lead <= '9') {
            const std::size_t start = i;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
            marks.push_back(text.substr(start, i - start));
            continue;
        }
        // The lead byte tells how long the UTF-8 sequence is. This holds only if i stands on the
        // first byte of a character, which adding the whole width keeps true for valid text.
        const std::size_t width = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The mask drops the length bits of the lead byte. For ★, bytes E2 98 85 in hex, the lead
        // leaves 2; shifting by six bits and adding 18 gives 98, and doing so again with 05 gives
        // 2605.
        std::uint32_t code = width == 1 ? lead : width == 2 ? lead & 0x1Fu : width == 3 ? lead & 0x0Fu : lead & 0x07u;
        // A sequence cut off by the end of the text is decoded from the bytes present, without
        // reading past it.
        for (std::size_t k = 1; k < width && i + k < text.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        }
        // Arrows such as → (U+2192), the minus sign U+2212, Polish letters and the ── rules of
        // titles (U+2500) fall below the limit, so a translation may differ in them. An emoji's
        // variation selector, U+FE0F, lies above it and counts as a mark of its own.
        if (code >= 0x2600) marks.push_back(text.substr(i, width));
        i += width;
    }
    return marks;
}

class HelpTest : public ::testing::Test {
protected:
    // The language is shared by the whole process; a test that changed it must not leave Polish to
    // the next one.
    void TearDown() override { L10n::setLang(AppLang::en); }

    static HelpPage page(AppLang lang, const std::string& word)
    {
        // After the word come the xp earned in this level, the level, whether it is the highest,
        // and the xp the level takes: here 120 of 400 xp at level 9. The level page is built from
        // them.
        return GameMessages::forLang(lang).helpTopic(word, 120, 9, false, 400);
    }
};

TEST_F(HelpTest, ResolveHelpTopic_EveryWordAndItsTopic)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "overview"},           {"help", "overview"},         {"topics", "overview"},      {"overview", "overview"},
        {"basics", "basics"},       {"garden", "garden"},         {"field", "garden"},         {"economy", "economy"},
        {"shop", "economy"},        {"tools", "tools"},           {"items", "tools"},          {"kitchen", "kitchen"},
        {"cook", "kitchen"},        {"recipes", "kitchen"},       {"pantry", "kitchen"},       {"weather", "weather"},
        {"upgrades", "upgrades"},   {"upgrade", "upgrades"},      {"calendar", "upgrades"},    {"forecast", "upgrades"},
        {"stats", "stats"},         {"statistics", "stats"},      {"status", "stats"},         {"pests", "pests"},
        {"pest", "pests"},          {"soil", "soil"},             {"soils", "soil"},           {"companions", "companions"},
        {"companion", "companions"}, {"quests", "quests"},        {"quest", "quests"},         {"level", "level"},
        {"levels", "level"},        {"leveling", "level"},        {"farmer", "level"},         {"clicks", "clicks"},
        {"mouse", "clicks"},        {"cmds", "cmds"},             {"commands", "cmds"},        {"keys", "keys"},
        {"keyboard", "keys"},       {"klawisze", "keys"},
    };
    for (const auto& [word, topic] : cases) EXPECT_EQ(resolveHelpTopic(word), topic) << word;
}

TEST_F(HelpTest, ResolveHelpTopic_TrimsAndLowerCases_UnknownWordIsItsOwnTopic)
{
    EXPECT_EQ(resolveHelpTopic("  HELP\t"), "overview");
    // Blank input is empty after trimming and so means the same as no word at all.
    EXPECT_EQ(resolveHelpTopic("   "), "overview");
    EXPECT_EQ(resolveHelpTopic(" Shop "), "economy");
    EXPECT_EQ(resolveHelpTopic("FARMER"), "level");
    // An unknown word comes back cleaned up, not as an error; helpTopic is what answers it with
    // the error page.
    EXPECT_EQ(resolveHelpTopic("  XyZ "), "xyz");
    EXPECT_EQ(resolveHelpTopic("plant"), "plant");
}

TEST_F(HelpTest, SameShape_RejectsAShorterPageOrAMovedStyle)
{
    const HelpPage english{{"── a ──", "system"}, {"b", "dim"}, {"c", "warning"}};
    EXPECT_TRUE(sameShape(english, HelpPage{{"── á ──", "system"}, {"bé", "dim"}, {"cé", "warning"}}));
    EXPECT_FALSE(sameShape(english, HelpPage{{"── á ──", "system"}, {"bé", "dim"}}));
    // Holds the same three styles as the English page, so comparing lengths or counts would pass;
    // only the order differs.
    EXPECT_FALSE(sameShape(english, HelpPage{{"── á ──", "system"}, {"bé", "warning"}, {"cé", "dim"}}));
}

TEST_F(HelpTest, EveryTopic_PolishPageLinesUpWithTheEnglishOne)
{
    for (const std::string& topic : kTopics) {
        const HelpPage english = page(AppLang::en, topic);
        const HelpPage polish = page(AppLang::pl, topic);
        ASSERT_FALSE(english.empty()) << topic;
        EXPECT_EQ(english.front().style, "system") << topic;
        EXPECT_TRUE(sameShape(english, polish)) << topic;
        // An English page served as the Polish one has the right shape, so this is what catches
        // it.
        EXPECT_NE(english.front().text, polish.front().text) << topic << " has no Polish title";
    }
}

TEST_F(HelpTest, NumbersAndEmoji_SeesAChangedNumberOrADroppedEmoji)
{
    const std::vector<std::string> marks{"1", "1", "🐛", "★"};
    EXPECT_EQ(numbersAndEmoji("harvest −1 (min 1) · 🐛 → ★"), marks);
    EXPECT_EQ(numbersAndEmoji("zbiór −1 (min. 1) · 🐛 → ★"), marks);
    EXPECT_NE(numbersAndEmoji("zbiór −2 (min. 1) · 🐛 → ★"), marks);
    EXPECT_NE(numbersAndEmoji("zbiór −1 (min. 1) · → ★"), marks);
}

TEST_F(HelpTest, EveryTopic_PolishLinesKeepTheNumbersAndEmojiOfTheirEnglishTwins)
{
    for (const std::string& topic : kTopics) {
        const HelpPage english = page(AppLang::en, topic);
        const HelpPage polish = page(AppLang::pl, topic);
        // Needed before indexing both pages by i; a mismatch ends the test at that topic.
        ASSERT_EQ(english.size(), polish.size()) << topic;
        for (std::size_t i = 0; i < english.size(); ++i) {
            EXPECT_EQ(numbersAndEmoji(english[i].text), numbersAndEmoji(polish[i].text))
                << topic << " line " << i << ": " << polish[i].text;
        }
    }
}

TEST_F(HelpTest, PageMaps_HoldEveryFixedTopicInBothLanguages)
{
    for (const std::string& topic : kTopics) {
        // The overview and the level page are served from outside the maps, the level page because
        // its text depends on progress. That leaves 15 of the 17 topics in them.
        const bool fixed = topic != "overview" && topic != "level";
        EXPECT_EQ(helpPagesEn().contains(topic), fixed) << topic;
        EXPECT_EQ(helpPagesPl().contains(topic), fixed) << topic;
    }
    // Catches a page added to one language only, under a name that kTopics lacks.
    EXPECT_EQ(helpPagesEn().size(), helpPagesPl().size());
}

TEST_F(HelpTest, EnglishPages_TitlesAndKeyLines)
{
    const std::vector<std::pair<std::string, HelpLine>> firstLines{
        {"overview", {"── quillmoss · help ──", "system"}},
        {"basics", {"── basics ──", "system"}},
        {"garden", {"── garden ──", "system"}},
        {"economy", {"── economy & shop ──", "system"}},
        {"tools", {"── tools tab ──", "system"}},
        {"kitchen", {"── kitchen ──", "system"}},
        {"soil", {"── soil types & moods ──", "system"}},
        {"weather", {"── weather ──", "system"}},
        {"upgrades", {"── upgrades ──", "system"}},
        {"stats", {"── stats ──", "system"}},
        {"pests", {"── pests ──", "system"}},
        {"companions", {"── companions ──", "system"}},
        {"quests", {"── quests ──", "system"}},
        {"level", {"── farmer level ──", "system"}},
        {"clicks", {"── mouse & UI ──", "system"}},
        {"keys", {"── keys ──", "system"}},
        {"cmds", {"── command list ──", "system"}},
    };
    for (const auto& [topic, line] : firstLines) EXPECT_EQ(page(AppLang::en, topic).front(), line) << topic;

    const HelpPage overview = helpOverviewEn();
    // Line numbers in these checks count from 0, so 19 lines end at overview[18]. ASSERT guards
    // the indexing after it.
    ASSERT_EQ(overview.size(), 19u);
    EXPECT_EQ(overview[3], (HelpLine{"quick loop:", "success"}));
    EXPECT_EQ(overview[16], (HelpLine{"read more: help <topic>", "warning"}));
    EXPECT_EQ(overview[18], (HelpLine{"  companions  quests  level  upgrades  stats  clicks  keys  cmds", "dim"}));

    const HelpPage upgrades = helpUpgradesEn();
    ASSERT_EQ(upgrades.size(), 30u);
    EXPECT_EQ(upgrades[7], (HelpLine{"👩🍳 cookskill  T1–9 · cook success 60→100% (base 50%; 90% at T4)", "dim"}));
    EXPECT_EQ(upgrades[25], (HelpLine{"  tools buy weathercal|loyalcard|cookskill|harvestskill|yieldskill   same (alias)", "dim"}));

    const HelpPage garden = helpGardenEn();
    ASSERT_EQ(garden.size(), 15u);
    EXPECT_EQ(garden[4], (HelpLine{"                      a hive supports plants nearby", "dim"}));

    EXPECT_EQ(helpCommandsEn().back(),
              (HelpLine{"Tab autocompletes commands. slots are 1–24, or 1–32 with Extra row.", "dim"}));
    EXPECT_EQ(helpEconomyEn()[5],
              (HelpLine{"tools sell-back is scrap — you get almost nothing. use them.", "warning"}));
}

TEST_F(HelpTest, PolishOverview_ReadsAsWritten)
{
    const HelpPage overview = page(AppLang::pl, "help");
    ASSERT_EQ(overview.size(), 19u);
    EXPECT_EQ(overview[0], (HelpLine{"── quillmoss · pomoc ──", "system"}));
    EXPECT_EQ(overview[3], (HelpLine{"szybka pętla:", "success"}));
    EXPECT_EQ(overview[4], (HelpLine{"  1. dig usuwa przeszkody → wolne poletka", "dim"}));
    EXPECT_EQ(overview[10], (HelpLine{"roślina w zapasie służy zarówno do sadzenia, jak i sprzedaży.", "warning"}));
    EXPECT_EQ(overview[16], (HelpLine{"więcej: help <temat>", "warning"}));
    EXPECT_EQ(overview[17], (HelpLine{"  basics  garden  economy  tools  kitchen  weather  soil  pests", "dim"}));
}

// A line cut after its first `letters` letters (arrows and Polish letters count one each).
std::pair<std::string, std::string> cutAtLetter(const std::string& line, std::size_t letters)
{
    std::size_t at = 0;
    for (std::size_t n = 0; n < letters && at < line.size(); ++n) {
        // At least one byte per step, so the cut keeps moving even if the length comes back as 0.
        at += std::max<std::size_t>(1, utf8SequenceLength(line, at));
    }
    // A line shorter than the limit lands whole in the first part and leaves the second empty.
    return {line.substr(0, at), line.substr(at)};
}

TEST_F(HelpTest, KeysPage_EveryDescriptionStartsInTheSameColumn_InBothLanguages)
{
    // Letters before the description. In the Polish line for the panel, the arrows and "w panelu"
    // take 13 and 6 spaces fill the rest.
    constexpr std::size_t kColumn = 19;
    for (const AppLang lang : {AppLang::en, AppLang::pl}) {
        const HelpPage keys = page(lang, "keys");
        ASSERT_GT(keys.size(), 4u);
        // Not the title and the sentence under it; the zoom keys are wider than the column.
        for (std::size_t i = 2; i < keys.size(); ++i) {
            // Skips the zoom line, second from the end: index 12 of the 14 lines the Polish page
            // has.
            if (i + 2 == keys.size()) continue;
            const auto [key, description] = cutAtLetter(keys[i].text, kColumn);
            // A space just before the cut and none just after it place the description's first
            // letter right there; moving the text one column either way breaks one of the two
            // conditions.
            EXPECT_TRUE(key.ends_with(' ') && !description.empty() && !description.starts_with(' '))
                << "\"" << key << "|" << description << "\"";
        }
    }
}

TEST_F(HelpTest, PolishKeysAndCommands_SayTheStockAndTheWorldsEventsInTheGamesWords)
{
    const HelpPage keys = page(AppLang::pl, "keys");
    ASSERT_EQ(keys.size(), 14u);
    const std::vector<std::pair<std::size_t, std::string>> lines{
        {1, "każde kliknięcie w oknie ma swój klawisz; Tab w wierszu poleceń nadal uzupełnia to, co wpisujesz."},
        {4, "↑ ↓  w panelu      po wierszach, roślinach w zapasie, palnikach i klientach"},
        {5, "     w ogrodzie    ← → ↑ ↓ po poletkach, ← z pierwszej kolumny do zapasu"},
        {6, "Enter              działa jak kliknięcie · Shift+Enter jak shift+klik"},
        {8, "↑ ↓  w dzienniku   czytaj wiersz po wierszu · Ctrl+Home / Ctrl+End pierwszy / ostatni"},
        {9, "mute on|off        czytnik ekranu czyta tylko odpowiedzi, bez zdarzeń świata gry"},
        {10, "Ctrl+Shift+S       przeczytaj pasek stanu: saldo, poziom, co rośnie i co jest gotowe"},
        {11, "Ctrl+Shift+E       zwiń do paska tytułu albo rozwiń"},
    };
    for (const auto& [at, text] : lines) EXPECT_EQ(keys[at], (HelpLine{text, "dim"})) << at;

    const HelpPage cmds = page(AppLang::pl, "cmds");
    ASSERT_EQ(cmds.size(), 13u);
    EXPECT_EQ(cmds[9], (HelpLine{"mowa:       mute on|off · czytnik ekranu w oknie pomija zdarzenia świata gry", "dim"}));
    EXPECT_EQ(page(AppLang::pl, "soil")[4],
              (HelpLine{"rodzaje gleby się różnią — jedne przyspieszają wzrost, inne dają większy plon, jeszcze inne "
                        "nie boją się suszy.",
                        "dim"}));
}

TEST_F(HelpTest, LevelPage_FirstLevel_ShowsProgressTowardLevelTwo)
{
    // The page is compared whole here, empty spacer line and its style included; the later tests
    // on this page pick single lines.
    const HelpPage expected{
        {"── farmer level ──", "system"},
        {"you are lv 1 / 35", "success"},
        {"progress this level: 0/40 xp", "dim"},
        {"", "dim"},
        {"harvests grant a little xp. serving dishes at the counter is the real climb.", "dim"},
        {"leveling unlocks new plants in the shop — that is the long game.", "dim"},
        {"extra burners and a bigger counter come with farmer level. watch for ★.", "dim"},
        {"bumper harvests (harvestskill) and extra crops (yieldskill) are paid upgrades, not free with level.", "dim"},
    };
    const HelpPage level = GameMessages::english().helpTopic("level", 0, 1, false, 40);
    ASSERT_EQ(level.size(), 8u);
    EXPECT_EQ(level, expected);
}

TEST_F(HelpTest, LevelPage_MidLevelAndMaxed_InBothLanguages)
{
    const HelpPage midEn = GameMessages::english().helpTopic("farmer", 123, 17, false, 900);
    ASSERT_EQ(midEn.size(), 8u);
    EXPECT_EQ(midEn[1], (HelpLine{"you are lv 17 / 35", "success"}));
    EXPECT_EQ(midEn[2], (HelpLine{"progress this level: 123/900 xp", "dim"}));

    const HelpPage midPl = GameMessages::polish().helpTopic("farmer", 123, 17, false, 900);
    ASSERT_EQ(midPl.size(), 8u);
    EXPECT_EQ(midPl[0], (HelpLine{"── poziom farmera ──", "system"}));
    EXPECT_EQ(midPl[1], (HelpLine{"jesteś na lv 17 / 35", "success"}));
    EXPECT_EQ(midPl[2], (HelpLine{"postęp na tym poziomie: 123/900 xp", "dim"}));
    EXPECT_EQ(midPl[7], (HelpLine{"obfite zbiory (harvestskill) i extra sztuki (yieldskill) to płatne ulepszenia, nie darmowe z poziomem.",
                                  "dim"}));

    // With the highest level flagged, the two zeros are not shown: one sentence takes the place of
    // the progress line, so the page keeps its 8 lines and the styles stay aligned across
    // languages.
    const HelpPage maxEn = GameMessages::english().helpTopic("levels", 0, 35, true, 0);
    ASSERT_EQ(maxEn.size(), 8u);
    EXPECT_EQ(maxEn[1], (HelpLine{"you are lv 35 / 35", "success"}));
    EXPECT_EQ(maxEn[2], (HelpLine{"max level — you have seen every shop unlock.", "dim"}));

    const HelpPage maxPl = GameMessages::polish().helpTopic("levels", 0, 35, true, 0);
    ASSERT_EQ(maxPl.size(), 8u);
    EXPECT_EQ(maxPl[1], (HelpLine{"jesteś na lv 35 / 35", "success"}));
    EXPECT_EQ(maxPl[2], (HelpLine{"maksymalny poziom — widziałeś już każdy odblokowany plon.", "dim"}));
    EXPECT_TRUE(sameShape(maxEn, maxPl));
}

TEST_F(HelpTest, UnknownTopic_AnswersErrorAndHintInTheCatalogLanguage)
{
    EXPECT_EQ(GameMessages::english().helpTopic("XYZ", 0, 1, false, 40),
              (HelpPage{{"unknown help topic \"xyz\"", "error"},
                        {"try: help · help upgrades · help stats · help cmds", "dim"}}));
    EXPECT_EQ(GameMessages::polish().helpTopic("xyz", 0, 1, false, 40),
              (HelpPage{{"nieznany temat pomocy \"xyz\"", "error"},
                        {"spróbuj: help · help upgrades · help stats · help cmds", "dim"}}));
    // The answer quotes the word as given, lower-cased but not trimmed.
    EXPECT_EQ(GameMessages::english().helpTopic(" Xyz ", 0, 1, false, 40).front().text, "unknown help topic \" xyz \"");
}

class HelpCommandTest : public ::testing::Test {
protected:
    HelpCommandTest()
    {
        ctx.onSave = [this](const GameState&) {
            ++saves;
            std::promise<bool> done;
            // The value is set before the future is handed over, so waiting for the save returns
            // at once; the result outlives the promise inside their shared state.
            done.set_value(true);
            return done.get_future();
        };
        ctx.onRefresh = [this] { ++refreshes; };
    }
    void TearDown() override { L10n::setLang(AppLang::en); }

    // Taken by value: CommandArgs gets a pointer to the words and their number, and the vector
    // stays alive until runHelp returns.
    void help(std::vector<std::string> words)
    {
        // Without this, logged() would mix in the answers of earlier calls in the same test.
        ctx.log.clear();
        runHelp(router, CommandArgs{words.data(), words.size()});
    }
    [[nodiscard]] HelpPage logged() const
    {
        HelpPage out;
        // Turns log lines into help lines so they compare directly with a page; just text and
        // style are looked at.
        for (const LogLine& line : ctx.log.lines()) out.push_back({line.text, line.style});
        return out;
    }

    // Declaration order matters: ctx is built from clock and router from ctx, and members are
    // initialised from top to bottom.
    testing::FixedClock clock{};
    CommandContext ctx{GameState{}, clock};
    CommandRouter router{ctx};
    int saves{0};
    int refreshes{0};
};

TEST_F(HelpCommandTest, NoWord_LogsTheOverviewWithItsStyles_SavesNothing)
{
    help({});
    EXPECT_EQ(logged(), helpOverviewEn());
    EXPECT_EQ(stylesOf(logged()), stylesOf(helpOverviewEn()));
    // Showing help leaves the game as it was, so it must ask for neither a save nor a refresh.
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(HelpCommandTest, WordInCapitals_PicksItsTopicPage)
{
    help({"HELP"});
    EXPECT_EQ(logged(), helpOverviewEn());
    help({"Shop", "ignored"});
    EXPECT_EQ(logged(), helpEconomyEn());
    help({"xyz"});
    EXPECT_EQ(logged(), (HelpPage{{"unknown help topic \"xyz\"", "error"},
                                  {"try: help · help upgrades · help stats · help cmds", "dim"}}));
    EXPECT_EQ(saves, 0);
}

TEST_F(HelpCommandTest, Farmer_ShowsTheFarmersOwnProgress)
{
    // table[n] is the total xp at which level n starts, so level n takes table[n + 1] - table[n].
    const auto& table = farmerXpTable();
    help({"farmer"});
    ASSERT_EQ(logged().size(), 8u);
    EXPECT_EQ(logged()[1], (HelpLine{"you are lv 1 / 35", "success"}));
    EXPECT_EQ(logged()[2], (HelpLine{"progress this level: 0/" + std::to_string(table[2] - table[1]) + " xp", "dim"}));

    // Puts the farmer 7 xp into level 5. The page shows the 7 and the size of level 5, not the
    // total.
    ctx.state.farmXp = table[5] + 7;
    help({"farmer"});
    const HelpPage page = logged();
    ASSERT_EQ(page.size(), 8u);
    EXPECT_EQ(page[1], (HelpLine{"you are lv 5 / 35", "success"}));
    EXPECT_EQ(page[2], (HelpLine{"progress this level: 7/" + std::to_string(table[6] - table[5]) + " xp", "dim"}));

    // At the cap the level is 35 and the progress line changes to its closing sentence; here that
    // follows from the stored xp, not from a flag passed by the test.
    ctx.state.farmXp = farmXpCap;
    help({"level"});
    ASSERT_EQ(logged().size(), 8u);
    EXPECT_EQ(logged()[1], (HelpLine{"you are lv 35 / 35", "success"}));
    EXPECT_EQ(logged()[2], (HelpLine{"max level — you have seen every shop unlock.", "dim"}));
    EXPECT_EQ(saves, 0);
}

TEST_F(HelpCommandTest, FollowsTheCurrentLanguage)
{
    // The command is given no language; it follows L10n at the time of the call.
    L10n::setLang(AppLang::pl);
    help({});
    EXPECT_EQ(logged(), helpOverviewPl());
    help({"soil"});
    EXPECT_EQ(logged(), helpSoilPl());
    L10n::setLang(AppLang::en);
    help({});
    EXPECT_EQ(logged(), helpOverviewEn());
}

} // namespace
} // namespace qm
