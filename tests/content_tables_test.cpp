/*
 * Pins the game's content tables to expected values, through sampled rows, counts and totals.
 * Records are found by string id and kept in a listed order, so order is compared as strictly as
 * the numbers. Several tests follow ids from one table into another, such as recipe ingredients
 * into crops, so renaming an id means changing both sides. The rest check small functions that
 * work out dish pay, customer numbers, the best dish experience, tier prices and a waiting time
 * fed by scripted random draws.
 */
#include "config/defs.h"
#include "config/plants.h"
#include "config/progression.h"
#include "config/recipes.h"
#include "game/kitchen_counter.h"
#include "config/shops.h"
#include "config/soils.h"
#include "config/upgrades.h"
#include "config/weather_items.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "support/scripted_random.h"

namespace qm {
namespace {

using Ids = std::vector<std::string>;

// Collects ids by iterating over the table. Comparing the result with a separate id list shows
// that iteration follows the same order as that list.
template <typename Def>
Ids keysOf(const OrderedTable<Def>& table)
{
    Ids keys;
    for (const auto& [id, def] : table) {
        keys.push_back(id);
    }
    return keys;
}

TEST(ContentTables, OrderedTable_RepeatedIdKeepsFirstPlaceAndLaterRecord)
{
    // The second "a" replaces the record but not the position: two entries remain, in the order a,
    // b, and "a" now holds 3.
    const OrderedTable<int> table({{"a", 1}, {"b", 2}, {"a", 3}});
    EXPECT_EQ(table.size(), 2U);
    EXPECT_EQ(table.ids(), (Ids{"a", "b"}));
    // find answers an unknown id with a null pointer. ASSERT ends the test at that point, where
    // EXPECT would go on to dereference it.
    ASSERT_NE(table.find("a"), nullptr);
    EXPECT_EQ(*table.find("a"), 3);
    EXPECT_EQ(table.find("c"), nullptr);
    EXPECT_FALSE(table.contains("c"));
}

TEST(ContentTables, PlantIds_FollowListedOrderNotAnyColumn)
{
    const Ids& ids = plantIds();
    // Adding a crop changes this count, the companion count, and the shop total of 28, which is 5
    // tools plus 23 seeds.
    ASSERT_EQ(ids.size(), 23U);
    EXPECT_EQ(Ids(ids.begin(), ids.begin() + 3), (Ids{"grass", "clover", "carrot"}));
    EXPECT_EQ(Ids(ids.end() - 2, ids.end()), (Ids{"avocado", "coconut"}));
    // Two neighbours from the middle are pinned along with both ends, so sorting the table by some
    // column would show up.
    EXPECT_EQ(ids[7], "tomato");
    EXPECT_EQ(ids[8], "mushroom");
    EXPECT_EQ(keysOf(plants()), ids);
}

TEST(ContentTables, Plants_RowsAreExact)
{
    const PlantDef* clover = plants().find("clover");
    ASSERT_NE(clover, nullptr);
    EXPECT_EQ(clover->id, "clover");
    // U+2618 then the variation selector U+FE0F.
    EXPECT_EQ(clover->emoji, "\xE2\x98\x98\xEF\xB8\x8F");
    EXPECT_EQ(clover->growMs, 74000);
    EXPECT_EQ(clover->buyPrice, 5);
    EXPECT_EQ(clover->sellPrice, 2);
    EXPECT_EQ(clover->yieldQty, 2);
    EXPECT_EQ(clover->unlockLevel, 0);
    EXPECT_EQ(clover->harvestXp, 1);

    const PlantDef* mushroom = plants().find("mushroom");
    ASSERT_NE(mushroom, nullptr);
    EXPECT_EQ(mushroom->emoji, "🍄");
    EXPECT_EQ(mushroom->growMs, 205000);
    EXPECT_EQ(mushroom->buyPrice, 18);
    EXPECT_EQ(mushroom->sellPrice, 3);
    EXPECT_EQ(mushroom->yieldQty, 4);
    EXPECT_EQ(mushroom->unlockLevel, 7);

    const PlantDef* coconut = plants().find("coconut");
    ASSERT_NE(coconut, nullptr);
    EXPECT_EQ(coconut->emoji, "\xF0\x9F\xA5\xA5");
    EXPECT_EQ(coconut->growMs, 4320000);
    EXPECT_EQ(coconut->buyPrice, 480);
    EXPECT_EQ(coconut->sellPrice, 38);
    EXPECT_EQ(coconut->yieldQty, 7);
    EXPECT_EQ(coconut->unlockLevel, 35);
    EXPECT_EQ(coconut->harvestXp, 10);

    // A tool's id is not found among the crops, although the buying shop lists both kinds.
    EXPECT_EQ(plants().find("watercan"), nullptr);
}

TEST(ContentTables, Plants_SeedCostsMoreThanAHarvestedUnitSells)
{
    for (const auto& [id, plant] : plants()) {
        // Compares the seed with one harvested unit, not with the whole yield: for mushroom that
        // is 18 against 3, although a harvest gives 4.
        EXPECT_GT(plant.buyPrice, plant.sellPrice) << id;
        // Each record repeats its key, so code holding only the record can still name it; the two
        // must agree.
        EXPECT_EQ(plant.id, id);
    }
}

TEST(ContentTables, Companions_AreOneWayAndCoverEveryCrop)
{
    EXPECT_EQ(companionsOf("coconut"), (Ids{"avocado", "sunflower"}));
    // The relation is not mirrored: coconut lists sunflower, but sunflower does not list coconut.
    // Code that needs both directions has to ask twice.
    EXPECT_EQ(companionsOf("sunflower"), (Ids{"corn", "grape"}));
    EXPECT_EQ(companionsOf("clover"), (Ids{"carrot", "potato", "strawberry", "grass", "mushroom", "blueberry"}));
    EXPECT_EQ(companionsOf("tomato"), (Ids{"carrot", "onion", "eggplant", "pepper", "cucumber"}));
    // An unknown id gives an empty list and not an error, so a misspelt crop looks like one
    // without companions.
    EXPECT_TRUE(companionsOf("dandelion").empty());
    EXPECT_TRUE(companionsOf("").empty());

    EXPECT_EQ(companionsByPlant().size(), 23U);
    for (const auto& id : plantIds()) {
        EXPECT_FALSE(companionsOf(id).empty()) << id;
        for (const auto& companion : companionsOf(id)) {
            // A companion missing from the crop table would otherwise go unnoticed, since the
            // lists hold plain strings.
            EXPECT_TRUE(plants().contains(companion)) << id << " lists " << companion;
        }
    }
}

TEST(ContentTables, Soils_OrderWeightsAndRows)
{
    EXPECT_EQ(soilDefs().ids(), (Ids{"loam", "sand", "clay", "rich"}));
    std::int64_t total = 0;
    for (const auto& [id, soil] : soilDefs()) {
        total += soil.weight;
    }
    // With a total of 100 each weight reads as a percentage, 4 for rich and 26 for sand. Raising
    // one means lowering another.
    EXPECT_EQ(total, 100);

    const SoilDef* rich = soilDefs().find("rich");
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(rich->emoji, "💚");
    EXPECT_EQ(rich->weight, 4);
    // DOUBLE_EQ allows a few units in the last place, so the check does not depend on how 0.9 is
    // rounded in binary.
    EXPECT_DOUBLE_EQ(rich->growFactor, 0.9);
    EXPECT_DOUBLE_EQ(rich->yieldMult, 1.28);
    EXPECT_DOUBLE_EQ(rich->pestMult, 0.9);
    EXPECT_DOUBLE_EQ(rich->droughtResist, 0.12);

    const SoilDef* sand = soilDefs().find("sand");
    ASSERT_NE(sand, nullptr);
    EXPECT_EQ(sand->weight, 26);
    EXPECT_DOUBLE_EQ(sand->growFactor, 0.85);
    EXPECT_DOUBLE_EQ(sand->yieldMult, 0.88);
    EXPECT_DOUBLE_EQ(sand->pestMult, 1.35);
    EXPECT_DOUBLE_EQ(sand->droughtResist, 0.0);

    const SoilDef* clay = soilDefs().find("clay");
    ASSERT_NE(clay, nullptr);
    EXPECT_DOUBLE_EQ(clay->droughtResist, 0.4);
    // Clay and brick rubble share one marker.
    ASSERT_NE(obstacles().find("rubble"), nullptr);
    // The two markers are compared with each other and not with a literal, so changing just one of
    // them fails.
    EXPECT_EQ(clay->emoji, obstacles().find("rubble")->emoji);
    // The fallbacks belong to the readers, not the table.
    EXPECT_EQ(soilDefs().find("peat"), nullptr);
}

TEST(ContentTables, Moods_LadderBestFirst)
{
    EXPECT_EQ(moodOrder(), (Ids{"blessed", "fresh", "tired", "exhausted"}));
    // The order is available both as a list and through the table, and the two have to be changed
    // together.
    EXPECT_EQ(moodDefs().ids(), moodOrder());

    const SoilMoodDef* exhausted = moodDefs().find("exhausted");
    ASSERT_NE(exhausted, nullptr);
    EXPECT_EQ(exhausted->emoji, "🔴");
    EXPECT_DOUBLE_EQ(exhausted->growFactor, 1.35);
    EXPECT_DOUBLE_EQ(exhausted->yieldMult, 0.78);

    const SoilMoodDef* blessed = moodDefs().find("blessed");
    ASSERT_NE(blessed, nullptr);
    EXPECT_EQ(blessed->emoji, "✨");
    EXPECT_DOUBLE_EQ(blessed->growFactor, 0.88);
    EXPECT_DOUBLE_EQ(blessed->yieldMult, 1.2);
}

TEST(ContentTables, Obstacles_PlacedHiveNeverSpawns)
{
    EXPECT_EQ(obstacles().ids(), (Ids{"weed", "stone", "stump", "rubble", "beehive"}));

    const ObstacleDef* hive = obstacles().find("beehive");
    ASSERT_NE(hive, nullptr);
    EXPECT_EQ(hive->emoji, "🐝");
    EXPECT_EQ(hive->clearCost, 0);
    // Zero weight leaves the hive no share in a weighted draw, while its row stays in the table so
    // that a lookup still finds it.
    EXPECT_EQ(hive->spawnWeight, 0);

    const ObstacleDef* stump = obstacles().find("stump");
    ASSERT_NE(stump, nullptr);
    EXPECT_EQ(stump->emoji, "🪵");
    EXPECT_EQ(stump->clearCost, 48);
    EXPECT_EQ(stump->spawnWeight, 3);
}

TEST(ContentTables, Items_OrderAndHiveRequirement)
{
    EXPECT_EQ(itemIds(), (Ids{"watercan", "fertilizer", "pesticide", "dynamite", "beehive"}));
    EXPECT_EQ(keysOf(items()), itemIds());

    const ItemDef* hive = items().find("beehive");
    ASSERT_NE(hive, nullptr);
    EXPECT_EQ(hive->buyPrice, 970);
    EXPECT_EQ(hive->scrapPrice, 110);
    EXPECT_EQ(hive->unlockLevel, 0);
    EXPECT_EQ(hive->requiresUpgrade, std::optional<std::string>("hive"));
    // The requirement is a plain string pointing into the upgrade table. Note the two ids:
    // "beehive" is the item and the obstacle, "hive" the upgrade.
    EXPECT_TRUE(upgrades().contains(*hive->requiresUpgrade));

    const ItemDef* fertilizer = items().find("fertilizer");
    ASSERT_NE(fertilizer, nullptr);
    EXPECT_EQ(fertilizer->emoji, "🧴");
    EXPECT_EQ(fertilizer->buyPrice, 14);
    EXPECT_EQ(fertilizer->scrapPrice, 2);
    EXPECT_FALSE(fertilizer->requiresUpgrade.has_value());
}

TEST(ContentTables, Weather_OrderWeightsAndSelectorEmoji)
{
    EXPECT_EQ(weatherIds(), (Ids{"sunny", "clear", "rain", "drought", "storm"}));
    std::int64_t total = 0;
    for (const auto& [id, weather] : weatherDefs()) {
        total += weather.weight;
    }
    // As with the soils, a total of 100 lets storm's 8 and drought's 12 be read as percentages.
    EXPECT_EQ(total, 100);

    // The emoji are spelled out as bytes because the closing selector U+FE0F is invisible in an
    // editor, and a string without it compares unequal.
    const std::pair<std::string, std::string> emojiCases[] = {
        {"sunny", "\xE2\x98\x80\xEF\xB8\x8F"},       // U+2600 U+FE0F
        {"clear", "\xF0\x9F\x8C\xA4\xEF\xB8\x8F"},   // U+1F324 U+FE0F
        {"rain", "\xF0\x9F\x8C\xA7\xEF\xB8\x8F"},    // U+1F327 U+FE0F
        {"drought", "\xF0\x9F\x8F\x9C\xEF\xB8\x8F"}, // U+1F3DC U+FE0F
        {"storm", "\xE2\x9B\x88\xEF\xB8\x8F"},       // U+26C8 U+FE0F
    };
    for (const auto& [id, emoji] : emojiCases) {
        const WeatherDef* weather = weatherDefs().find(id);
        ASSERT_NE(weather, nullptr) << id;
        EXPECT_EQ(weather->emoji, emoji) << id;
    }

    const WeatherDef* storm = weatherDefs().find("storm");
    ASSERT_NE(storm, nullptr);
    EXPECT_DOUBLE_EQ(storm->growMult, 1.45);
    EXPECT_DOUBLE_EQ(storm->pestChance, 0.11);
    EXPECT_EQ(storm->weight, 8);

    const WeatherDef* drought = weatherDefs().find("drought");
    ASSERT_NE(drought, nullptr);
    EXPECT_DOUBLE_EQ(drought->growMult, 1.32);
    EXPECT_DOUBLE_EQ(drought->pestChance, 0.055);
    EXPECT_EQ(drought->weight, 12);
}

TEST(ContentTables, Recipes_OrderAndEveryIngredientIsACrop)
{
    const Ids& ids = recipeIds();
    ASSERT_EQ(ids.size(), 25U);
    EXPECT_EQ(ids[0], "fodder");
    EXPECT_EQ(ids[1], "clover_tea");
    EXPECT_EQ(ids.back(), "coconut_curry");
    EXPECT_EQ(keysOf(recipes()), ids);

    for (const auto& [id, recipe] : recipes()) {
        // An empty ingredient list would make a dish that costs nothing to cook, and the inner
        // loop would pass over it without a check.
        EXPECT_FALSE(recipe.needs.empty()) << id;
        for (const auto& [cropId, count] : recipe.needs) {
            EXPECT_TRUE(plants().contains(cropId)) << id << " needs " << cropId;
            EXPECT_GT(count, 0) << id;
        }
    }
}

TEST(ContentTables, Recipes_RowsKeepIngredientOrder)
{
    const RecipeDef* ratatouille = recipes().find("ratatouille");
    ASSERT_NE(ratatouille, nullptr);
    EXPECT_EQ(ratatouille->emoji, "🍆");
    EXPECT_EQ(ratatouille->unlockLevel, 10);
    EXPECT_EQ(ratatouille->cookMs, 180000);
    // The ingredients are compared as a whole, so an extra one fails just as a changed count does.
    EXPECT_EQ(ratatouille->needs, (Bag{{"eggplant", 1}, {"tomato", 2}, {"onion", 1}, {"pepper", 1}}));
    EXPECT_EQ(ratatouille->basePrice, 30);
    EXPECT_EQ(ratatouille->xp, 38);

    const RecipeDef* pumpkinSoup = recipes().find("pumpkin_soup");
    ASSERT_NE(pumpkinSoup, nullptr);
    EXPECT_EQ(pumpkinSoup->needs, (Bag{{"pumpkin", 1}, {"onion", 2}, {"potato", 1}}));
    EXPECT_EQ(pumpkinSoup->cookMs, 200000);

    // Fodder and mushroom soup share a bowl.
    ASSERT_NE(recipes().find("fodder"), nullptr);
    ASSERT_NE(recipes().find("mushroom_soup"), nullptr);
    EXPECT_EQ(recipes().find("fodder")->emoji, recipes().find("mushroom_soup")->emoji);
}

TEST(ContentTables, CustomerPayPerDish_RoundsBasePriceTimes195Up)
{
    // Ratatouille has a base price of 30, and 30 × 1.95 = 58.5 becomes 59. The 141 tells rounding
    // up from rounding to the nearest: 72 × 1.95 is 140.4 and 73 × 1.95 is 142.35, so no whole
    // price would reach 141 by ordinary rounding.
    const std::pair<std::string, std::int64_t> cases[] = {
        {"fodder", 10},          {"ratatouille", 59},   {"pepper_stirfry", 43}, {"corn_salad", 43},
        {"banana_smoothie", 141}, {"guacamole", 153},    {"coconut_curry", 186}, {"grape_juice", 94},
    };
    for (const auto& [id, pays] : cases) {
        const RecipeDef* recipe = recipes().find(id);
        ASSERT_NE(recipe, nullptr) << id;
        EXPECT_EQ(customerPayPerDish(*recipe), pays) << id;
    }
}

TEST(ContentTables, MaxCustomers_GrowsAtLevels10And21)
{
    // Both sides of each step are tested, 9 and 10 as well as 20 and 21; level 35 shows no further
    // step.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {0, 2}, {9, 2}, {10, 3}, {20, 3}, {21, 4}, {35, 4},
    };
    for (const auto& [level, customers] : cases) {
        EXPECT_EQ(maxCustomers(level), customers) << "level " << level;
    }
}

TEST(ContentTables, BestUnlockedDishXp_TakesLargestOpenDish)
{
    // Level -1 is below every dish, so the answer is 0. At level 10 ratatouille opens and its 38
    // replaces the 34 of level 9; past 35 the value stays at 144.
    const std::pair<std::int64_t, std::int64_t> cases[] = {
        {-1, 0}, {0, 10}, {9, 34}, {10, 38}, {34, 120}, {35, 144}, {99, 144},
    };
    for (const auto& [level, xp] : cases) {
        EXPECT_EQ(bestUnlockedDishXp(level), xp) << "level " << level;
    }
}

// One scripted draw with its outcome: draw is the raw integer handed out by the random source,
// before the shortest wait of 1800000 ms is added, and qty is the number of dishes ordered.
struct PatienceCase {
    std::int64_t draw;
    std::int64_t qty;
    std::int64_t expectedMs;
};

TEST(ContentTables, RollCustomerPatienceMs_OneDrawScaledForBigOrdersAndClamped)
{
    const PatienceCase cases[] = {
        {0, 1, 1800000},               // shortest wait
        {12600000, 1, 14400000},       // longest wait
        {0, 0, 1800000},               // no scaling below two dishes
        {0, 2, 2070000},               // 1800000 × 1.15
        {10, 2, 2070012},              // 2070011.5 rounds away from zero
        {9, 3, 2070010},               // 2070010.35 rounds down
        {10721738, 2, 14399999},       // 12521738 × 1.15 = 14399998.7, under the cap
        {12600000, 2, 14400000},       // 16560000 is capped at four hours
    };
    for (const auto& c : cases) {
        // The first list scripts fractions, the second integers. Only one integer is supplied,
        // because a single draw is expected.
        test::ScriptedRandom random({}, {c.draw});
        EXPECT_EQ(rollCustomerPatienceMs(random, c.qty), c.expectedMs) << "draw " << c.draw << " qty " << c.qty;
        // The bound is exclusive: 12600001 lets 12600000 be drawn, which added to 1800000 gives
        // exactly 14400000 ms, or four hours.
        EXPECT_EQ(random.intBounds(), (std::vector<std::int64_t>{12600001}));
        EXPECT_EQ(random.doublesDrawn(), 0);
        // Nothing is left over, so the scripted draw was really used. An extra or missing draw
        // would shift each later result taken from the same random source.
        EXPECT_TRUE(random.drained());
    }
}

TEST(ContentTables, Upgrades_TableOrderAndDisplayOrder)
{
    EXPECT_EQ(upgrades().ids(),
              (Ids{"weathercal", "loyalcard", "cookskill", "harvestskill", "yieldskill", "fieldrow", "hive"}));
    // The same seven ids in another order. The table's own order is therefore not the one to show,
    // and a new upgrade has to be placed in both.
    EXPECT_EQ(upgradeIds(),
              (Ids{"harvestskill", "cookskill", "weathercal", "loyalcard", "fieldrow", "hive", "yieldskill"}));

    const UpgradeDef* cookskill = upgrades().find("cookskill");
    ASSERT_NE(cookskill, nullptr);
    // U+1F469 U+200D U+1F373: woman, zero-width joiner, cooking.
    EXPECT_EQ(cookskill->emoji, "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x8D\xB3");
    ASSERT_NE(upgrades().find("fieldrow"), nullptr);
    EXPECT_EQ(upgrades().find("fieldrow")->emoji, "📐");
}

// Expected tiers of one upgrade. The two lists run in parallel, with index i describing tier i +
// 1, and must be equally long, since the loop takes its length from prices and reads levels
// unchecked.
struct TierTableCase {
    std::string id;
    std::vector<std::int64_t> prices;
    std::vector<std::int64_t> levels;
};

TEST(ContentTables, Upgrades_TierPricesAndLevelGates)
{
    const TierTableCase cases[] = {
        {"weathercal", {1370, 2060, 3190}, {7, 16, 25}},
        {"loyalcard", {3640}, {10}},
        {"cookskill", {85, 155, 380, 590, 980, 1570, 2340, 3520, 5180}, {3, 4, 6, 8, 13, 18, 23, 28, 33}},
        {"harvestskill", {310, 670, 1680, 2890, 5240, 8790}, {1, 5, 11, 15, 21, 30}},
        {"yieldskill", {11270, 18940}, {19, 32}},
        {"fieldrow", {6380}, {14}},
        {"hive", {5270, 7840, 11470, 16280}, {17, 27, 30, 34}},
    };
    for (const auto& c : cases) {
        const UpgradeDef* upgrade = upgrades().find(c.id);
        ASSERT_NE(upgrade, nullptr) << c.id;
        ASSERT_EQ(upgrade->tiers.size(), c.prices.size()) << c.id;
        for (std::size_t i = 0; i < c.prices.size(); ++i) {
            // Tiers count from 1 and the vector from 0, so index 0 is compared with tier 1.
            const auto tier = static_cast<std::int64_t>(i + 1);
            EXPECT_EQ(upgradeTierPrice(c.id, tier), c.prices[i]) << c.id << " T" << tier;
            EXPECT_EQ(upgradeUnlockLevel(c.id, tier), c.levels[i]) << c.id << " T" << tier;
            EXPECT_EQ(upgrade->tiers[i].tier, tier) << c.id;
            EXPECT_EQ(upgrade->tiers[i].price, c.prices[i]) << c.id << " T" << tier;
            EXPECT_EQ(upgrade->tiers[i].unlockLevel, c.levels[i]) << c.id << " T" << tier;
        }
    }
    // Cookskill has nine tiers, so 10 and 0 lie just outside on either side. The answer is 0 and
    // not an error, and as no listed tier is free, a price of 0 means there is no such tier.
    EXPECT_EQ(upgradeTierPrice("cookskill", 10), 0);
    EXPECT_EQ(upgradeTierPrice("cookskill", 0), 0);
    // An unknown upgrade also gives 0, which on its own would read as open from the start; callers
    // have to know that the id exists.
    EXPECT_EQ(upgradeUnlockLevel("moonboots", 1), 0);
}

TEST(ContentTables, Upgrades_TierEffectsBelongOnlyToTheirUpgrade)
{
    const UpgradeDef* weathercal = upgrades().find("weathercal");
    ASSERT_NE(weathercal, nullptr);
    // Index 1 is tier 2. at() throws if the table is too short, where [] would read past its end.
    const UpgradeTierDef& second = weathercal->tiers.at(1);
    EXPECT_EQ(second.reliabilityPct, 80);
    EXPECT_EQ(second.forecastLen, 4);
    // One record type serves every upgrade, and effects that do not belong to this one stay 0.
    EXPECT_EQ(second.cookSuccessPct, 0);
    EXPECT_EQ(second.hiveGrowReducePct, 0);
    EXPECT_EQ(weathercal->tiers.at(2).reliabilityPct, 92);
    EXPECT_EQ(weathercal->tiers.at(2).forecastLen, 5);

    const UpgradeDef* cookskill = upgrades().find("cookskill");
    ASSERT_NE(cookskill, nullptr);
    EXPECT_EQ(cookskill->tiers.at(4).cookSuccessPct, 92);
    EXPECT_EQ(cookskill->tiers.at(4).reliabilityPct, 0);

    const UpgradeDef* hive = upgrades().find("hive");
    ASSERT_NE(hive, nullptr);
    EXPECT_EQ(hive->tiers.at(3).hiveGrowReducePct, 20);
    EXPECT_EQ(hive->tiers.at(3).hivePestReducePct, 60);
    EXPECT_EQ(hive->tiers.at(3).cookSuccessPct, 0);

    const UpgradeDef* harvestskill = upgrades().find("harvestskill");
    ASSERT_NE(harvestskill, nullptr);
    for (const auto& tier : harvestskill->tiers) {
        // The five effect numbers are summed into one check, since a harvestskill tier carries
        // none of them.
        EXPECT_EQ(tier.reliabilityPct + tier.forecastLen + tier.cookSuccessPct + tier.hiveGrowReducePct +
                      tier.hivePestReducePct,
                  0);
    }
}

TEST(ContentTables, Shops_ToolsFirstThenSeeds)
{
    // The expected list is put together from the two id lists, so a reordering there carries over,
    // while seeds placed before tools still fail.
    Ids expected = itemIds();
    expected.insert(expected.end(), plantIds().begin(), plantIds().end());
    EXPECT_EQ(buyShop().ids(), expected);
    EXPECT_EQ(buyShop().size(), 28U);
    EXPECT_EQ(toolShop().ids(), itemIds());
    EXPECT_EQ(plantShop().ids(), plantIds());

    const ShopEntry* dynamite = buyShop().find("dynamite");
    ASSERT_NE(dynamite, nullptr);
    EXPECT_EQ(dynamite->kind, ShopKind::item);
    EXPECT_EQ(dynamite->id, "dynamite");
    EXPECT_EQ(dynamite->emoji, "💣");
    EXPECT_EQ(dynamite->price, 65);
    // Only tools carry a selling price in the shop. For a seed such as clover the value is absent,
    // which is different from a price of 0.
    EXPECT_EQ(dynamite->sellPrice, std::optional<std::int64_t>(10));
    EXPECT_EQ(dynamite->unlockLevel, 0);

    const ShopEntry* clover = buyShop().find("clover");
    ASSERT_NE(clover, nullptr);
    EXPECT_EQ(clover->kind, ShopKind::plant);
    EXPECT_EQ(clover->emoji, "\u2618\uFE0F");
    EXPECT_EQ(clover->price, 5);
    EXPECT_FALSE(clover->sellPrice.has_value());

    const ShopEntry* eggplant = plantShop().find("eggplant");
    ASSERT_NE(eggplant, nullptr);
    EXPECT_EQ(eggplant->price, 42);
    EXPECT_EQ(eggplant->unlockLevel, 10);
    // The partial shops do not overlap: a seed found in the plant shop is not found in the tool
    // shop.
    EXPECT_EQ(toolShop().find("eggplant"), nullptr);
}

} // namespace
} // namespace qm
