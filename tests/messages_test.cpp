/*
 * Covers the path from a message key to finished text: GameMessages finds the template for a key,
 * falling back to another catalog and at last to the key itself, and tr puts values in place of
 * the placeholders. The fallback is tried on two tiny catalogs made for the purpose, the rest on
 * the real English and Polish ones. Quest labels are checked apart, since they choose a wording by
 * the kind of quest.
 */
#include "l10n/message_texts.h"
#include "l10n/messages.h"
#include "l10n/tr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace qm {
namespace {

TEST(GameMessages, Raw_KeyInNeitherCatalog_GivesKeyInBothLanguages)
{
    for (const GameMessages* messages : {&GameMessages::english(), &GameMessages::polish()}) {
        EXPECT_EQ(messages->raw("no_such_key"), "no_such_key");
        EXPECT_FALSE(messages->has("no_such_key"));
        // An unknown key is used as the template itself, so its placeholders are still filled.
        EXPECT_EQ(messages->call("no_such_{n}", {{"n", 2}}), "no_such_2");
    }
}

TEST(GameMessages, Raw_KeyOnlyInEnglish_PolishFallsBackToEnglish)
{
    constexpr MessageText english[] = {{"greeting", "hello {who}"}, {"farewell", "bye"}};
    constexpr MessageText polish[] = {{"greeting", "cześć {who}"}};
    const GameMessages en{AppLang::en, english, nullptr};
    // The Polish catalog keeps a pointer to the English one, which must therefore be declared
    // first and outlive it. The null passed to the English one ends the chain.
    const GameMessages pl{AppLang::pl, polish, &en};

    EXPECT_EQ(pl.raw("farewell"), "bye");
    // A key counts as present when the fallback has it, even though the Polish table does not.
    EXPECT_TRUE(pl.has("farewell"));
    EXPECT_EQ(pl.call("greeting", {{"who", "Ola"}}), "cześć Ola");
    EXPECT_EQ(en.call("greeting", {{"who", "Ola"}}), "hello Ola");
    EXPECT_EQ(pl.raw("nowhere"), "nowhere");
}

TEST(GameMessages, Call_SlotEmpty_FillsPlotNumberOrKeepsBraces)
{
    const GameMessages& en = GameMessages::english();
    const GameMessages& pl = GameMessages::polish();
    EXPECT_EQ(en.call("slot_empty", {{"n", 3}}), "slot 3 empty");
    // Without a value the braces stay visible instead of turning into an empty gap.
    EXPECT_EQ(en.call("slot_empty"), "slot {n} empty");
    EXPECT_EQ(en("slot_empty", {{"n", 3}}), "slot 3 empty");
    EXPECT_EQ(pl.call("slot_empty", {{"n", 3}}), "poletko 3 puste");
    EXPECT_EQ(pl.call("slot_empty"), "poletko {n} puste");
    EXPECT_EQ(en.lang(), AppLang::en);
    EXPECT_EQ(pl.lang(), AppLang::pl);
}

struct QuestLabelCase {
    std::string_view kind;
    std::int64_t n;
    std::string_view name;
    std::string_view english;
    std::string_view polish;
};

TEST(GameMessages, QuestLabel_EachKindInBothLanguages)
{
    // A kind without wording of its own, "plant" among them, gives the kind, a space and the
    // number in both languages, and the name is dropped. An empty kind thus leaves a leading
    // space: " -1".
    const QuestLabelCase cases[] = {
        {"harvest", 5, "Carrot", "Harvest Carrot 5×", "Zbierz Carrot 5×"},
        {"harvest_any", 3, "", "Harvest any crop 3×", "Zbierz dowolny plon 3×"},
        {"sell", 4, "Tomato", "Sell Tomato ×4", "Sprzedaj: Tomato ×4"},
        {"cook", 2, "", "Finish kitchen dishes: 2", "Ugotuj dania: 2"},
        {"serve", 6, "", "Serve counter customers: 6", "Obsłuż klientów przy ladzie: 6"},
        {"dig", 1, "", "Clear obstacles: 1", "Usuń przeszkody: 1"},
        {"water", 7, "", "Water plants 7×", "Podlej rośliny 7×"},
        {"plant", 4, "", "plant 4", "plant 4"},
        {"Harvest", 4, "Carrot", "Harvest 4", "Harvest 4"}, // kinds are case-sensitive
        {"", -1, "", " -1", " -1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GameMessages::english().questLabel(c.kind, c.n, c.name), c.english) << c.kind;
        EXPECT_EQ(GameMessages::polish().questLabel(c.kind, c.n, c.name), c.polish) << c.kind;
    }
}

struct TrCase {
    std::string_view situation;
    std::string_view templateText;
    // The order of the entries is part of the case, since they are applied one after another.
    MsgArgs args;
    std::string_view expected;
};

TEST(Tr, FillsPlaceholdersEntryAfterEntry)
{
    // Each entry works on the text left by the one before. With a first, "{a}{b}" becomes "{b}{b}"
    // and then "xx"; with b first it becomes "{a}x" and then "{b}x", as b is not applied again.
    const TrCase cases[] = {
        {"earlier value names a later key", "{a}{b}", {{"a", "{b}"}, {"b", "x"}}, "xx"},
        {"later value names an earlier key", "{a}{b}", {{"b", "x"}, {"a", "{b}"}}, "{b}x"},
        {"null prints nothing", "[{v}]", {{"v", nullptr}}, "[]"},
        {"negative number", "{n}", {{"n", -5}}, "-5"},
        {"large number without grouping", "{n}$", {{"n", std::int64_t{9'000'000'000}}}, "9000000000$"},
        {"repeated placeholder", "{n} of {n} · {n}", {{"n", 7}}, "7 of 7 · 7"},
        {"placeholder without entry stays", "{a} {b}", {{"a", 1}}, "1 {b}"},
        {"entry without placeholder ignored", "plain", {{"x", 1}}, "plain"},
        {"no entries", "{n}", {}, "{n}"},
        {"text value", "hi {who}", {{"who", std::string{"Ola"}}}, "hi Ola"},
        {"unclosed brace untouched", "{n", {{"n", 1}}, "{n"},
    };
    for (const auto& c : cases) EXPECT_EQ(tr(c.templateText, c.args), c.expected) << c.situation;
}

} // namespace
} // namespace qm
