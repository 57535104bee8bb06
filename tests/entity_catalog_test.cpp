/*
 * Checks that the game's names, blurbs and status labels exist in English and Polish and that
 * lookups follow the language in use. One half walks the raw catalogs through kFields and compares
 * them with the content tables, so adding an item without its texts fails here. The other half
 * calls the lookup functions, which read the language set through L10n::setLang. That setting is
 * shared by the whole process, so the fixture puts English back after each test.
 */
#include "config/plants.h"
#include "config/recipes.h"
#include "config/soils.h"
#include "config/upgrades.h"
#include "config/weather_items.h"
#include "game/upgrades.h"
#include "l10n/catalog.h"
#include "l10n/l10n.h"
#include "l10n/messages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {
namespace {

using Ids = std::vector<std::string>;

// Each map of the catalog and the content table whose ids it must name, in
// the table's own order (for upgrades that is not the level-sorted desk order).
struct CatalogField {
    std::string_view name;
    // A pointer to member, so that one row serves the catalog of either language through the .*
    // operator.
    const EntityTexts EntityCatalog::*texts;
    // Called when a test runs, not while kFields is being initialised, so the content tables need
    // not be ready earlier. The lambdas below must spell out "-> const Ids&": without it they
    // would return a copy, and the reference handed on would dangle.
    std::function<const Ids&()> contentIds;
};

const CatalogField kFields[] = {
    {"plantNames", &EntityCatalog::plantNames, plantIds},
    {"recipeNames", &EntityCatalog::recipeNames, recipeIds},
    {"itemNames", &EntityCatalog::itemNames, itemIds},
    {"upgradeNames", &EntityCatalog::upgradeNames, []() -> const Ids& { return upgrades().ids(); }},
    {"soilNames", &EntityCatalog::soilNames, []() -> const Ids& { return soilDefs().ids(); }},
    {"moodNames", &EntityCatalog::moodNames, []() -> const Ids& { return moodDefs().ids(); }},
    {"obstacleNames", &EntityCatalog::obstacleNames, []() -> const Ids& { return obstacles().ids(); }},
    {"weatherNames", &EntityCatalog::weatherNames, weatherIds},
    {"weatherBlurbs", &EntityCatalog::weatherBlurbs, weatherIds},
    {"soilBlurbs", &EntityCatalog::soilBlurbs, []() -> const Ids& { return soilDefs().ids(); }},
    {"moodBlurbs", &EntityCatalog::moodBlurbs, []() -> const Ids& { return moodDefs().ids(); }},
    {"itemBlurbs", &EntityCatalog::itemBlurbs, itemIds},
    {"upgradeBlurbs", &EntityCatalog::upgradeBlurbs, []() -> const Ids& { return upgrades().ids(); }},
    {"recipeFlavorBlurbs", &EntityCatalog::recipeFlavorBlurbs, recipeIds},
};

const AppLang kLangs[] = {AppLang::en, AppLang::pl};

Ids idsOf(const EntityTexts& texts)
{
    Ids ids;
    for (const EntityText& entry : texts.entries()) {
        ids.emplace_back(entry.id);
    }
    return ids;
}

// Every test leaves the game speaking English again.
class EntityCatalogTest : public ::testing::Test {
protected:
    // Needed because several tests end in Polish: kLangs has it last. TearDown also runs after a
    // fatal assertion, which a reset at the end of a test body would not.
    void TearDown() override { L10n::setLang(AppLang::en); }
};

// Comparing whole lists in order catches a missing, extra, repeated or misplaced id in one check.
TEST_F(EntityCatalogTest, EveryMap_InBothLanguages_ListsTheContentIdsInTableOrder)
{
    for (const CatalogField& field : kFields) {
        for (const AppLang lang : kLangs) {
            EXPECT_EQ(idsOf(entityCatalog(lang).*field.texts), field.contentIds())
                << field.name << " in " << app_lang::code(lang);
        }
    }
}

// A blurb lookup answers an unknown id with an empty string, so an empty text in the catalog would
// look just like a missing one.
TEST_F(EntityCatalogTest, EveryText_InBothLanguages_IsNonEmpty)
{
    for (const CatalogField& field : kFields) {
        for (const AppLang lang : kLangs) {
            // The parentheses are required: .* binds more loosely than the call to entries().
            for (const EntityText& entry : (entityCatalog(lang).*field.texts).entries()) {
                EXPECT_FALSE(entry.text.empty()) << field.name << "[" << entry.id << "] in " << app_lang::code(lang);
            }
        }
    }
}

TEST_F(EntityCatalogTest, EntityCatalog_LanguageWithoutTexts_FallsBackToEnglish)
{
    EXPECT_EQ(entityCatalog(AppLang::en).plantNames.find("carrot"), "Carrot");
    EXPECT_EQ(entityCatalog(AppLang::pl).plantNames.find("carrot"), "Marchew");
    // Addresses are compared, so the fallback must be the English catalog itself and not a copy
    // with equal texts.
    EXPECT_EQ(&entityCatalog(static_cast<AppLang>(2)), &entityCatalog(AppLang::en));
    // The raw catalog reports a missing id as nullopt; showing the id instead is the work of the
    // name functions.
    EXPECT_EQ(entityCatalog(AppLang::en).plantNames.find("rock"), std::nullopt);
}

struct TextCase {
    std::string_view what;
    std::function<std::string(std::string_view)> lookup;
    std::string_view id;
    std::string_view english;
    std::string_view polish;
};

// The same rows run in English, Polish and English again, so a lookup that kept its first answer
// would fail in the second or third pass. The first pass sets no language and counts on English
// being in force when the test starts.
TEST_F(EntityCatalogTest, Lookups_FollowTheCurrentLanguage_CharacterForCharacter)
{
    const TextCase cases[] = {
        {"plantName", plantName, "coconut", "Coconut", "Kokos"},
        {"plantName", plantName, "grass", "Grass", "Trawa"},
        {"recipeName", recipeName, "cucumber_salad", "Cucumber salad", "Mizeria"},
        {"recipeName", recipeName, "potato_mash", "Mashed potatoes", "Purée z ziemniaków"},
        {"obstacleName", obstacleName, "beehive", "Hive", "Ul"},
        {"itemName", itemName, "beehive", "Hive", "Ul"},
        {"upgradeName", upgradeName, "hive", "Hive", "Ul"},
        {"upgradeName", upgradeName, "cookskill", "Cooking skill", "Umiejętności kucharskie"},
        {"soilName", soilName, "rich", "Rich earth", "Żyzna ziemia"},
        {"moodName", moodName, "exhausted", "Exhausted", "Wyjałowiona"},
        {"obstacleName", obstacleName, "weed", "Wild Weeds", "Dzikie chwasty"},
        {"weatherName", weatherName, "storm", "Storm", "Burza"},
        {"weatherBlurb", weatherBlurb, "drought", "dry weather · the garden will need care",
         "sucho · ogród będzie potrzebował troski"},
        {"soilBlurb", soilBlurb, "clay", "heavy soil for patient hands", "ciężka ziemia dla cierpliwych rąk"},
        {"moodBlurb", moodBlurb, "blessed", "rare sparkle — plant while it lasts", "rzadki błysk — sadź, póki trwa"},
        {"itemBlurb", itemBlurb, "pesticide", "Clear pests 🐛 from a plant.", "Usuń szkodniki 🐛 z rośliny."},
        {"upgradeBlurb", upgradeBlurb, "loyalcard", "A permanent 10% discount on tools (at least −1$).",
         "Stała zniżka 10% na narzędzia (co najmniej −1$)."},
        {"upgradeBlurb", upgradeBlurb, "fieldrow", "Opens a fourth row of plots (4×8), buried in junk.",
         "Otwiera czwarty rząd poletek (4×8), zarzucony śmieciami."},
        {"recipeFlavorBlurb", recipeFlavorBlurb, "coconut_curry", "Warm, fragrant curry with a hint of coconut.",
         "Ciepłe, aromatyczne curry z kokosową nutą."},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.lookup(c.id), c.english) << c.what << "(" << c.id << ")";
    }
    L10n::setLang(AppLang::pl);
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.lookup(c.id), c.polish) << c.what << "(" << c.id << ") in pl";
    }
    L10n::setLang(AppLang::en);
    for (const TextCase& c : cases) {
        EXPECT_EQ(c.lookup(c.id), c.english) << c.what << "(" << c.id << ") back in en";
    }
}

TEST_F(EntityCatalogTest, WeatherName_AfterSwitchToPolish_IsPolish)
{
    EXPECT_EQ(weatherName("storm"), "Storm");
    L10n::setLang(AppLang::pl);
    EXPECT_EQ(weatherName("storm"), "Burza");
}

// A missing name falls back to the id, so the player still sees something. Each function searches
// its own map: itemName gives back "carrot" in lower case, not the plant's name "Carrot".
TEST_F(EntityCatalogTest, NameOfUnknownId_ShowsTheRawId)
{
    const std::function<std::string(std::string_view)> names[] = {
        plantName, recipeName, itemName, upgradeName, soilName, moodName, obstacleName, weatherName,
    };
    for (const AppLang lang : kLangs) {
        L10n::setLang(lang);
        for (const auto& name : names) {
            EXPECT_EQ(name("rock"), "rock") << app_lang::code(lang);
        }
        // A crop id is no tool, and a tool id no crop.
        EXPECT_EQ(itemName("carrot"), "carrot");
        EXPECT_EQ(plantName("dynamite"), "dynamite");
    }
}

// A blurb has no such fallback. "carrot" is a real plant id, but it is neither a soil nor a
// recipe, so those lookups stay empty too.
TEST_F(EntityCatalogTest, BlurbOfUnknownId_IsEmptyNotTheId)
{
    const std::function<std::string(std::string_view)> blurbs[] = {
        weatherBlurb, soilBlurb, moodBlurb, itemBlurb, upgradeBlurb, recipeFlavorBlurb,
    };
    for (const AppLang lang : kLangs) {
        L10n::setLang(lang);
        for (const auto& blurb : blurbs) {
            EXPECT_EQ(blurb("rock"), "") << app_lang::code(lang);
        }
        EXPECT_EQ(soilBlurb("carrot"), "");
        EXPECT_EQ(recipeFlavorBlurb("carrot"), "");
    }
}

// Tiers outside 1 to 3 are not clamped to the nearest one: 7 reads as "often wrong", not as the
// text of tier 3.
TEST_F(EntityCatalogTest, WeathercalReliability_TwoAndThreeHaveOwnTexts_EveryOtherTierIsOftenWrong)
{
    const std::pair<std::int64_t, std::string_view> cases[] = {
        {1, "often wrong"}, {2, "can be wrong"}, {3, "almost always right"}, {0, "often wrong"},
        {7, "often wrong"}, {-1, "often wrong"},
    };
    for (const auto& [tier, text] : cases) {
        EXPECT_EQ(weathercalReliability(tier), text) << "tier " << tier;
    }
}

struct LabelCase {
    std::string_view upgradeId;
    std::int64_t tier;
    std::string_view label;
};

// Odd tiers are handled per upgrade. The cookskill rows fit 50 + 10 × tier, so tier 2 gives 70%,
// and tier 9 stops at 100%. The harvestskill rows fit 1 + tier, with −2 treated as 0. yieldskill
// stays between +0 and +2. An id with no wording of its own, like "compost", shows the bare tier.
TEST_F(EntityCatalogTest, UpgradeStatusLabel_DescribesEachUpgradeAtItsTier)
{
    const LabelCase cases[] = {
        {"weathercal", 1, "often wrong"},
        {"weathercal", 2, "can be wrong"},
        {"weathercal", 3, "almost always right"},
        {"loyalcard", 1, "tools −10%"},
        {"cookskill", 2, "cook 70%"},
        {"cookskill", 9, "cook 100%"},
        {"cookskill", 0, "cook 50%"},
        {"harvestskill", 0, "bumper 1%"},
        {"harvestskill", 3, "bumper 4%"},
        {"harvestskill", -2, "bumper 1%"},
        {"yieldskill", 0, "+0 crop"},
        {"yieldskill", 1, "+1 crop"},
        {"yieldskill", 2, "+2 crop"},
        {"yieldskill", 5, "+2 crop"},
        {"yieldskill", -1, "+0 crop"},
        {"fieldrow", 1, "4×8 plots"},
        {"hive", 1, "−10% grow · −45% pests"},
        {"hive", 2, "−15% grow · −50% pests"},
        {"hive", 0, "−0% grow · −0% pests"},
        {"compost", 3, "T3"},
        {"compost", 0, "T0"},
    };
    for (const LabelCase& c : cases) {
        EXPECT_EQ(upgradeStatusLabel(c.upgradeId, c.tier), c.label) << c.upgradeId << " T" << c.tier;
    }
}

TEST_F(EntityCatalogTest, UpgradeStatusLabel_InPolish_UsesThePolishMessages)
{
    // Expected texts come from the Polish messages themselves, so rewording one does not break the
    // test. What is pinned down is the message key and the numbers put into it, such as 15 and 50
    // for hive at tier 2.
    L10n::setLang(AppLang::pl);
    const GameMessages& pl = GameMessages::polish();
    EXPECT_EQ(upgradeStatusLabel("cookskill", 2), pl("cookskill_effect", {{"pct", 70}}));
    EXPECT_EQ(upgradeStatusLabel("hive", 2), pl("hive_effect", {{"grow", 15}, {"pest", 50}}));
    EXPECT_EQ(upgradeStatusLabel("weathercal", 3), pl.raw("weathercal_reli_3"));
    EXPECT_EQ(weathercalReliability(7), pl.raw("weathercal_reli_1"));
}

} // namespace
} // namespace qm
