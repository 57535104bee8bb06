/*
 * Checks buying upgrades and what they change: credits, stored tiers, tool prices, the field, the
 * forecast and the answer shown to the player. The tests build a quiet farm, set level and
 * credits, then call the purchase code with a scripted random source, so that rolled obstacles,
 * soils and weather are known beforehand. Some tests use literal prices and texts, while the
 * sweeps over upgradeIds() compare against the upgrade table itself. The last test covers turning
 * an old calendar item into an upgrade.
 */
#include "game/purchases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/upgrades.h"
#include "game/farmer.h"
#include "game/upgrades.h"
#include "support/scripted_random.h"
#include "support/world_fixture.h"

namespace qm {
namespace {

using test::kWorldNow;
using test::ScriptedRandom;

class Purchases : public test::EnglishTest {
};

// With the card the price is nine tenths, rounded down, but a positive price never drops below 1.
// So 14 gives 12.6 and then 12, while 1 gives 0.9, which would round to 0 and is held at 1. Zero
// and negative prices come out as 0.
TEST_F(Purchases, ToolBuyPrice_ByRegularsCardTier_TenPercentOffAtLeastOneCreditOnlyWithTheCard)
{
    struct Case {
        // The stored card tier; none for no entry at all.
        std::optional<std::int64_t> card;
        std::int64_t price;
        std::int64_t expected;
    };
    std::vector<Case> cases;
    // Without a card, or with a stored tier 0, the list price is unchanged.
    for (const std::int64_t price : {0, 1, 3, 9, 14, 65, 970}) cases.push_back({std::nullopt, price, price});
    // A stored tier of 0 must act just like a missing entry, which is why the card is an optional
    // and not a plain number.
    cases.push_back({0, 970, 970});
    const std::vector<std::pair<std::int64_t, std::int64_t>> withCard = {
        {3, 2}, {9, 8}, {14, 12}, {65, 58}, {970, 873}, // the tool shop's list prices
        {1, 1},                                         // nothing left to take off
        {2, 1}, {10, 9}, {19, 17},                      // remainder dropped
        {0, 0}, {-5, 0},                                // nonsense prices cost nothing
    };
    for (const auto& [price, expected] : withCard) cases.push_back({1, price, expected});

    for (const Case& c : cases) {
        GameState state = test::quietFarm();
        // Set only when the case has a value, so that the no-card rows run with no entry in the
        // bag.
        if (c.card) state.upgrades.set("loyalcard", *c.card);
        EXPECT_EQ(toolBuyPrice(state, c.price), c.expected)
            << c.price << "$ with card " << (c.card ? "T" + std::to_string(*c.card) : "none");
    }
}

TEST_F(Purchases, BuyUpgrade_InTurn_AnswersAndTheCreditsAndTiersAfter)
{
    // One purchase: the credits set before it (if any), then what it answers and leaves.
    struct Attempt {
        // When empty, the attempt starts with whatever credits the previous one left behind.
        std::optional<std::int64_t> creditsBefore;
        bool ok;
        // The message when bought, the error when refused.
        std::string answer;
        std::int64_t creditsAfter;
        Bag upgradesAfter;
    };
    struct Case {
        std::string name;
        std::string id;
        std::int64_t level;
        Bag upgrades;
        std::int64_t credits;
        // Run in order on one game state, so a later attempt sees the tier and credits left by the
        // earlier ones.
        std::vector<Attempt> attempts;
    };
    // The rows sit close to the limits. Level 3 allows tier 1 (100 − 85 = 15), but tier 2 wants
    // level 4 and is refused even with 1000 credits. At level 4, 154 credits fall one short of
    // 155, and exactly 155 buys the tier and leaves 0. A stored tier of 12 is reported as T9, the
    // table's last, and stays 12 in the bag.
    const std::vector<Case> cases{
        {"cooking skill at level 3, then locked at the next tier",
         "cookskill",
         3,
         Bag{},
         100,
         {{std::nullopt, true, "unlocked 👩‍🍳 Cooking skill T1 (−85$) · cook success 60%", 15, Bag{{"cookskill", 1}}},
          {1000, false, "👩‍🍳 Cooking skill locked — farmer lv 4 (you: 3)", 1000, Bag{{"cookskill", 1}}}}},
        {"next tier one credit short, then with enough",
         "cookskill",
         4,
         Bag{{"cookskill", 1}},
         154,
         {{std::nullopt, false, "need 155$ (have 154$)", 154, Bag{{"cookskill", 1}}},
          {155, true, "upgraded 👩‍🍳 Cooking skill → T2 (−155$) · cook success 70%", 0, Bag{{"cookskill", 2}}}}},
        {"regulars card twice: the second answers maxed",
         "loyalcard",
         10,
         Bag{},
         10000,
         {{std::nullopt, true, "unlocked 💳 Regulars card T1 (−3640$) · tools −10%", 10000 - 3640,
           Bag{{"loyalcard", 1}}},
          {std::nullopt, false, "💳 Regulars card already maxed (T1)", 10000 - 3640, Bag{{"loyalcard", 1}}}}},
        {"unknown upgrade",
         "moonboots",
         1,
         Bag{},
         100000,
         {{std::nullopt, false, "unknown item \"moonboots\"", 100000, Bag{}}}},
        {"stored tier above the table counts as maxed",
         "cookskill",
         35,
         Bag{{"cookskill", 12}},
         100000,
         {{std::nullopt, false, "👩‍🍳 Cooking skill already maxed (T9)", 100000, Bag{{"cookskill", 12}}}}},
    };
    for (const Case& c : cases) {
        GameState state = test::quietFarm();
        test::setFarmerLevel(state, c.level);
        state.upgrades = c.upgrades;
        state.credits = c.credits;
        ScriptedRandom random;
        for (std::size_t i = 0; i < c.attempts.size(); ++i) {
            const Attempt& attempt = c.attempts[i];
            const std::string name = c.name + ", purchase " + std::to_string(i + 1);
            if (attempt.creditsBefore) state.credits = *attempt.creditsBefore;

            const UpgradeBuyResult result = purchaseUpgrade(state, c.id, kWorldNow, random);

            EXPECT_EQ(result.ok, attempt.ok) << name;
            EXPECT_EQ(result.ok ? result.message : result.error, attempt.answer) << name;
            // The unused one of the two texts must be unset, not merely empty: a success carries
            // no error and a refusal no message.
            EXPECT_EQ(result.ok ? result.error : result.message, std::nullopt) << name;
            // Checked after refusals too, where credits and tiers must be just as they were before
            // the attempt.
            EXPECT_EQ(state.credits, attempt.creditsAfter) << name;
            EXPECT_EQ(state.upgrades.entries(), attempt.upgradesAfter.entries()) << name;
        }
    }
}

TEST_F(Purchases, BuyHive_MakesBeehiveToolAvailable)
{
    GameState state = test::quietFarm();
    test::setFarmerLevel(state, 17);
    // Exactly the price of the first tier. The upgrade bought is "hive", while the tool it opens
    // has its own id, "beehive".
    state.credits = 5270;
    EXPECT_FALSE(itemUnlocked(state, "beehive"));
    ScriptedRandom random;

    const UpgradeBuyResult result = purchaseUpgrade(state, "hive", kWorldNow, random);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.message, "unlocked 🐝 Hive T1 (−5270$) · 8 neighbors −10% grow time / −45% pests");
    EXPECT_TRUE(itemUnlocked(state, "beehive"));
}

TEST_F(Purchases, EveryUpgrade_BoughtTierByTierAtTopLevel_PaysEachPriceThenMaxed)
{
    for (const std::string& id : upgradeIds()) {
        GameState state = test::quietFarm();
        // Top level and a large purse keep the level gate and the price from refusing a purchase,
        // so the tier table is what ends the loop.
        test::setFarmerLevel(state, 35);
        const std::int64_t start = 1'000'000;
        state.credits = start;
        ScriptedRandom random;
        // The extra row draws an obstacle and a soil for each of its 8 plots;
        // the calendar draws one weather per new forecast entry (3, then 1, then 1).
        const int draws = id == "fieldrow" ? 16 : id == "weathercal" ? 5 : 0;
        for (int i = 0; i < draws; ++i) {
            random.queueDouble(0.0);
        }

        // Tiers are numbered from 1, so the length of the list is also the highest tier.
        const auto tiers = static_cast<std::int64_t>(upgrades().find(id)->tiers.size());
        std::int64_t paid = 0;
        for (std::int64_t tier = 1; tier <= tiers; ++tier) {
            const UpgradeBuyResult result = purchaseUpgrade(state, id, kWorldNow, random);
            ASSERT_TRUE(result.ok) << id << " T" << tier << ": " << result.error.value_or("");
            paid += upgradeTierPrice(id, tier);
            // Compared with the running total, so a wrong charge at one tier shows there and is
            // not hidden by later purchases.
            EXPECT_EQ(state.credits, start - paid) << id << " T" << tier;
            EXPECT_EQ(upgradeTier(state, id), tier) << id;
            const std::string opening = tier == 1 ? "unlocked " : "upgraded ";
            // Searching backwards from position 0 can match only at the very start, so a result of
            // 0 means the message begins with this word.
            EXPECT_EQ(result.message->rfind(opening, 0), 0u) << *result.message;
            // The sign in the message is the true minus "−", not the ASCII hyphen; the two do not
            // match each other.
            EXPECT_NE(result.message->find("(−" + std::to_string(upgradeTierPrice(id, tier)) + "$)"),
                      std::string::npos)
                << *result.message;
        }
        const UpgradeBuyResult maxed = purchaseUpgrade(state, id, kWorldNow, random);
        EXPECT_FALSE(maxed.ok) << id;
        EXPECT_NE(maxed.error->find("already maxed (T" + std::to_string(tiers) + ")"), std::string::npos)
            << *maxed.error;
        // Nothing left over proves that the purchases drew as many numbers as were queued: 16 for
        // the extra row, 5 for the calendar.
        EXPECT_TRUE(random.drained()) << id;
    }
}

TEST_F(Purchases, EveryUpgrade_FirstTierOneLevelTooLow_RefusedWithItsGate)
{
    for (const std::string& id : upgradeIds()) {
        const std::int64_t gate = upgradeUnlockLevel(id, 1);
        // A gate of 1 cannot be missed by one level, as that would need a farmer at level 0.
        if (gate <= 1) {
            continue; // open from the very first level
        }
        GameState state = test::quietFarm();
        test::setFarmerLevel(state, gate - 1);
        // Plenty of credits, so that the level is the reason for the refusal and not the price.
        state.credits = 1'000'000;
        ScriptedRandom random;
        const UpgradeBuyResult result = purchaseUpgrade(state, id, kWorldNow, random);
        EXPECT_FALSE(result.ok) << id;
        EXPECT_NE(result.error->find("locked — farmer lv " + std::to_string(gate) + " (you: " +
                                     std::to_string(gate - 1) + ")"),
                  std::string::npos)
            << *result.error;
        EXPECT_EQ(state.credits, 1'000'000);
        // A refusal must not leave an entry behind, not even one with tier 0.
        EXPECT_FALSE(state.upgrades.contains(id));
    }
}

TEST_F(Purchases, BuyExtraRow_On24Plots_FieldGrowsTo32BuriedInJunk)
{
    GameState state = test::quietFarm();
    test::setFarmerLevel(state, 14);
    state.credits = 6380;
    // Per new plot: the obstacle first, then the soil.
    // 0.0 → weed; 0.5 × 23 = 11.5 → stone. Soil 0.0 → loam; 0.6 × 100 = 60 → sand.
    ScriptedRandom random;
    // Even offsets queue 0.0 then 0.6 for weed on sand, odd ones 0.5 then 0.0 for stone on loam.
    // Because the two differ, drawing soil before obstacle would give the wrong pairs.
    for (int i = 0; i < 8; ++i) {
        random.queueDouble(i % 2 == 0 ? 0.0 : 0.5);
        random.queueDouble(i % 2 == 0 ? 0.6 : 0.0);
    }

    // The purchase happens 5 ms after the fixture's time, so moodAt below shows that new plots are
    // stamped with the time of buying.
    const UpgradeBuyResult result = purchaseUpgrade(state, "fieldrow", kWorldNow + 5, random);
    ASSERT_TRUE(result.ok);
    EXPECT_EQ(result.message, "unlocked 📐 Extra row T1 (−6380$) · 4×8 plots, buried in junk");
    EXPECT_EQ(state.credits, 0);
    ASSERT_EQ(state.slots.size(), 32u);
    // The farm starts with 24 plots, so the new row takes indexes 24 to 31, and the offset from 24
    // tells which queued pair a plot got.
    for (std::size_t i = 24; i < 32; ++i) {
        const PlotSlot& plot = state.slots[i];
        const bool even = (i - 24) % 2 == 0;
        EXPECT_EQ(plot.type, SlotType::obstacle) << i;
        EXPECT_EQ(plot.obstacleId, even ? "weed" : "stone") << i;
        EXPECT_EQ(plot.soilId, even ? "sand" : "loam") << i;
        EXPECT_EQ(plot.moodId, "fresh");
        EXPECT_EQ(plot.moodAt, kWorldNow + 5);
    }
    EXPECT_EQ(state.upgrades.get("fieldrow"), 1);
    EXPECT_TRUE(random.drained());
}

TEST_F(Purchases, BuyWeathercalTier2_ForecastLengthensFrom3To4AtOnce)
{
    GameState state = test::quietFarm();
    test::setFarmerLevel(state, 16);
    // The two tier prices added together, so the second purchase succeeds only if the first
    // charged no more than its own.
    state.credits = 1370 + 2060;
    // 0.1 → sunny, 0.3 → clear, 0.7 → rain; then 0.95 → storm for the fourth entry.
    ScriptedRandom random{{0.1, 0.3, 0.7, 0.95}, {}};

    const UpgradeBuyResult first = purchaseUpgrade(state, "weathercal", kWorldNow, random);
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(first.message, "unlocked 📅 Weather calendar T1 (−1370$) · often wrong · 3 cycles");
    EXPECT_EQ(state.weather.forecast, (std::vector<std::string>{"sunny", "clear", "rain"}));

    const UpgradeBuyResult second = purchaseUpgrade(state, "weathercal", kWorldNow, random);
    ASSERT_TRUE(second.ok);
    EXPECT_EQ(second.message, "upgraded 📅 Weather calendar → T2 (−2060$) · can be wrong · 4 cycles");
    // The first three entries stay as they were and one new draw is added at the end; a forecast
    // rolled afresh would need more numbers than are queued.
    EXPECT_EQ(state.weather.forecast, (std::vector<std::string>{"sunny", "clear", "rain", "storm"}));
    EXPECT_TRUE(random.drained());
}

TEST_F(Purchases, UpgradePurchaseNote_PerUpgradeAndTier)
{
    struct NoteCase {
        std::string id;
        std::int64_t tier;
        std::string note;
    };
    // The leading " · " lets a note follow straight after the price in the purchase message. Tiers
    // outside the table differ by upgrade: the calendar gives no note, the hive shows zero
    // percents, and yieldskill still says +2 at tier 5. Tier 0 of harvestskill gives the base
    // chance of 1%.
    const std::vector<NoteCase> cases = {
        {"weathercal", 1, " · often wrong · 3 cycles"},
        {"weathercal", 3, " · almost always right · 5 cycles"},
        {"weathercal", 4, ""}, // no such tier
        {"weathercal", 0, ""},
        {"loyalcard", 1, " · tools −10%"},
        {"cookskill", 1, " · cook success 60%"},
        {"cookskill", 9, " · cook success 100%"},
        {"harvestskill", 0, " · bumper harvest 1%"},
        {"harvestskill", 6, " · bumper harvest 7%"},
        {"yieldskill", 0, " · +0 per harvest"},
        {"yieldskill", 1, " · +1 per harvest"},
        {"yieldskill", 2, " · +2 per harvest"},
        {"yieldskill", 5, " · +2 per harvest"},
        {"fieldrow", 1, " · 4×8 plots, buried in junk"},
        {"hive", 2, " · 8 neighbors −15% grow time / −50% pests"},
        {"hive", 4, " · 8 neighbors −20% grow time / −60% pests"},
        {"hive", 9, " · 8 neighbors −0% grow time / −0% pests"},
        {"moonboots", 1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(upgradePurchaseNote(c.id, c.tier), c.note) << c.id << " T" << c.tier;
    }
}

TEST_F(Purchases, MigrateLegacyWeathercal_ItemBecomesUpgrade)
{
    struct MigrateCase {
        std::string label;
        std::int64_t items;         // "weathercal" count in the item bag, -1 = no entry
        std::int64_t storedTier;    // stored upgrade, 0 = none
        std::int64_t expectedTier;  // 0 = still no entry
    };
    // Owning the item is worth tier 1 however many there are, and never lowers a tier already
    // owned. With an item present, a stored 7 is cut to 3, the table's last. Counts of 0 or −4
    // grant nothing, yet their entry is still removed.
    const std::vector<MigrateCase> cases = {
        {"two calendars, no upgrade", 2, 0, 1},
        {"one calendar, tier 2 owned", 1, 2, 2},
        {"calendar over a tier the table lacks", 1, 7, 3},
        {"empty entry", 0, 0, 0},
        {"negative entry", -4, 0, 0},
        {"no entry, tier kept", -1, 2, 2},
    };
    for (const auto& c : cases) {
        GameState state = test::quietFarm();
        state.inventory.items.set("watercan", 3);
        // Only -1 means no entry; other negative counts, such as -4, are stored to see how a bad
        // bag is handled.
        if (c.items >= 0 || c.items < -1) {
            state.inventory.items.set("weathercal", c.items);
        }
        if (c.storedTier > 0) {
            state.upgrades.set("weathercal", c.storedTier);
        }
        migrateLegacyWeathercalItem(state);
        EXPECT_FALSE(state.inventory.items.contains("weathercal")) << c.label;
        // The watering cans are there to show that the migration leaves other items alone.
        EXPECT_EQ(state.inventory.items.get("watercan"), 3) << c.label;
        EXPECT_EQ(state.upgrades.contains("weathercal"), c.expectedTier > 0) << c.label;
        // Where no tier is expected, this also relies on a missing entry reading as 0.
        EXPECT_EQ(state.upgrades.get("weathercal"), c.expectedTier) << c.label;
    }
}

} // namespace
} // namespace qm
