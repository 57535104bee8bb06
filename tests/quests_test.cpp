/*
 * Checks quests from the template table through to payout: which templates fit a level, how size,
 * money and XP scale, what may be drawn, how events advance a quest, and how labels read in
 * English and Polish. Tests build a GameState with farmAt, usually place a quest in it with
 * activeQuest, then call the quest functions with a fixed time and a scripted random source, so
 * every draw is known beforehand. The scripted draws are indexes into the filtered pool, so they
 * depend on the pool's order and on which templates the farm can currently satisfy. The language
 * is shared by the whole process, and tests that switch it belong to a fixture that sets English
 * again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/plants.h"
#include "config/quests.h"
#include "game/quests.h"
#include "l10n/l10n.h"
#include "support/scripted_random.h"

namespace qm {
namespace {

using test::ScriptedRandom;

// Milliseconds. Rolled quest ids end in the time of the roll, so this value reappears in expected
// ids such as "dig-1700000000000".
constexpr std::int64_t now = 1'700'000'000'000;
// Experience at the start of levels 1, 3, 5 and 35.
constexpr std::int64_t level1Xp = 0;
constexpr std::int64_t level3Xp = 58;
constexpr std::int64_t level5Xp = 282;
constexpr std::int64_t level35Xp = 62812;

// Weeds and beehives both go through here and share SlotType::obstacle; only obstacleId tells them
// apart, which is what the hive cases rely on.
PlotSlot obstaclePlot(std::string id)
{
    PlotSlot slot;
    slot.type = SlotType::obstacle;
    slot.soilId = "loam";
    slot.moodId = "fresh";
    slot.obstacleId = std::move(id);
    return slot;
}

// A field of 24 plots: `weeds` weed obstacles, `hives` placed hives, the rest empty.
GameState farmAt(std::int64_t xp, int weeds = 0, int hives = 0)
{
    GameState state;
    // The level is never set directly: the quest code works it out from this XP, so the constants
    // above choose the level.
    state.farmXp = xp;
    for (int i = 0; i < weeds; ++i) state.slots.push_back(obstaclePlot("weed"));
    for (int i = 0; i < hives; ++i) state.slots.push_back(obstaclePlot("beehive"));
    // Tops the field up to 24 and never trims it, so weeds and hives together should not exceed
    // 24. With 24 weeds no empty plot is added.
    while (state.slots.size() < 24) {
        PlotSlot empty;
        empty.soilId = "loam";
        empty.moodId = "fresh";
        state.slots.push_back(empty);
    }
    return state;
}

// Builds a quest as if it were already running, with need and rewards taken as given and not
// scaled. Progress keeps its default, so a test that wants a half-done quest sets it afterwards.
QuestState activeQuest(std::string type, std::optional<std::string> plantId, std::int64_t need,
                       std::int64_t reward = 10, std::int64_t xpReward = 20)
{
    QuestState quest;
    quest.type = std::move(type);
    quest.plantId = std::move(plantId);
    quest.need = need;
    quest.reward = reward;
    quest.xpReward = xpReward;
    // Reads quest.type and quest.plantId because the parameters have been moved from by now. The
    // label is stored in the language active at this moment, so a test wanting a Polish label must
    // switch language first.
    quest.label = questLabelFor(quest.type, need, quest.plantId);
    // The "-1" ending differs from the timestamp of a rolled quest, so an id shows whether a quest
    // was kept or replaced.
    quest.id = quest.type + "-1";
    return quest;
}

std::vector<std::string> typesOf(const std::vector<QuestTemplate>& templates)
{
    std::vector<std::string> types;
    // Gives "harvest:grass" for a template with a plant and plain "cook" for one without, so a
    // whole pool compares as a readable list.
    for (const auto& t : templates) types.push_back(t.type + (t.plantId ? ":" + *t.plantId : ""));
    return types;
}

// The pool's row by its number in the design table (1-based).
const QuestTemplate& poolRow(std::size_t row)
{
    // Row 0 would wrap round to a huge index, and at() then throws instead of reading outside the
    // pool.
    return questPool().at(row - 1);
}

// ---- templates and scaling -------------------------------------------------

TEST(QuestTemplates, PoolRows_MatchTheirBaseValues)
{
    struct Case {
        std::size_t row;
        std::string type;
        std::optional<std::string> plantId;
        std::int64_t need, reward, minLevel, maxLevel;
    };
    const Case cases[] = {
        {1, "harvest", "grass", 8, 10, 0, 6},         {9, "harvest", "mushroom", 3, 24, 7, 16},
        {23, "harvest", "coconut", 1, 90, 35, 35},    {27, "sell", "grape", 4, 40, 18, 32},
        {28, "cook", std::nullopt, 2, 18, 0, 14},     {29, "cook", std::nullopt, 3, 30, 8, 35},
        {32, "dig", std::nullopt, 2, 16, 0, 12},      {35, "water", std::nullopt, 10, 20, 10, 35},
        {37, "harvest_any", std::nullopt, 12, 35, 12, 35},
    };
    for (const auto& c : cases) {
        const QuestTemplate& t = poolRow(c.row);
        EXPECT_EQ(t.type, c.type) << "row " << c.row;
        EXPECT_EQ(t.plantId, c.plantId) << "row " << c.row;
        EXPECT_EQ(t.need, c.need) << "row " << c.row;
        EXPECT_EQ(t.reward, c.reward) << "row " << c.row;
        EXPECT_EQ(t.minLevel, c.minLevel) << "row " << c.row;
        EXPECT_EQ(t.maxLevel, c.maxLevel) << "row " << c.row;
    }
    // Row numbers are positions, so inserting or removing a template shifts every later row. The
    // total catches such a change even when the sampled rows still match.
    EXPECT_EQ(questPool().size(), 37U);
}

// Coconut's range is 35 to 35, so its presence at level 35 shows that both ends count. Order
// matters as much as content, because the roll tests pick by index.
TEST(QuestTemplates, ForLevel_KeepsPoolOrderAndInclusiveRange)
{
    EXPECT_EQ(typesOf(questsForLevel(1)),
              (std::vector<std::string>{"harvest:grass", "harvest:clover", "harvest:carrot", "sell:carrot", "cook",
                                        "serve", "dig", "water", "harvest_any"}));
    EXPECT_EQ(typesOf(questsForLevel(35)),
              (std::vector<std::string>{"harvest:pumpkin", "harvest:peach", "harvest:banana", "harvest:avocado",
                                        "harvest:coconut", "cook", "serve", "dig", "water", "harvest_any"}));
}

// 99 lies above every range and -1 below; both fall back to the full table, so a roll is not left
// with an empty list.
TEST(QuestTemplates, ForLevelBeyondEveryRange_GivesWholePool)
{
    EXPECT_EQ(questsForLevel(99), questPool());
    EXPECT_EQ(questsForLevel(-1), questPool());
}

// The levels sit on both sides of the band edges (4 and 5, 9 and 10, 19 and 20), where an
// off-by-one would show. Level 80 equals level 35, so growth has stopped by then, and -3 is held
// at 1.0.
TEST(QuestScaling, NeedMultiplier_FollowsTheLevelBands)
{
    const std::pair<std::int64_t, double> cases[] = {{-3, 1.0}, {1, 1.0}, {4, 1.0},  {5, 1.5},  {9, 5.0},
                                                     {10, 5.5}, {19, 8.0}, {20, 9.0}, {35, 13.5}, {80, 13.5}};
    for (const auto& [level, multiplier] : cases) {
        EXPECT_DOUBLE_EQ(questNeedMultiplier(level), multiplier) << "level " << level;
    }
}

TEST(QuestScaling, TemplatesAtLevels1And5And35_GiveTheirSizeMoneyAndXp)
{
    struct Case {
        std::int64_t level, need, reward;
        std::int64_t scaledNeed, scaledReward, xp;
    };
    const Case cases[] = {
        {1, 8, 10, 8, 10, 25},      // grass: 8 × 2.5 + 12 × 0.4 = 24.8
        {1, 2, 16, 2, 16, 10},      // first dig
        {5, 3, 22, 5, 29, 35},      // potato: 4.5 rounds up, 22 × 1.3 = 28.6
        {35, 1, 90, 14, 765, 179},  // coconut
        {2, 8, 10, 8, 10, 28},      // grass at level 2: 20 + 12 × 0.7 = 28.4
    };
    for (const auto& c : cases) {
        // XP is worked out from the scaled need, not the template's own. For coconut, 1 × 13.5
        // rounds to 14, and that 14 goes into scaleQuestXp to give 179.
        const std::int64_t need = scaleQuestNeed(c.need, c.level);
        EXPECT_EQ(need, c.scaledNeed) << "level " << c.level;
        EXPECT_EQ(scaleQuestReward(c.reward, c.level), c.scaledReward) << "level " << c.level;
        EXPECT_EQ(scaleQuestXp(need, c.level), c.xp) << "level " << c.level;
    }
}

TEST(QuestScaling, ExactHalves_RoundAwayFromZero)
{
    // Level 7: multiplier 3.25, money factor 2.35; 10 × 2.35 is exactly 23.5.
    EXPECT_EQ(scaleQuestReward(10, 7), 24);
    // 30 × 2.35 is 70.5. Rounding halves to the even number would give 70 here, while 23.5 above
    // becomes 24 under either rule, so this is the line that tells the two apart.
    EXPECT_EQ(scaleQuestReward(30, 7), 71);
    // Level 10: multiplier 5.5; 3 × 5.5 is exactly 16.5.
    EXPECT_EQ(scaleQuestNeed(3, 10), 17);
}

// With need 0 only the level part is left, 12 × 0.4 = 4.8, and the result is the floor questMinXp.
// With need 1 the sum is 2.5 + 4.8 = 7.3, which rounds to 7 and is not raised.
TEST(QuestScaling, Xp_NeverBelowMinimum)
{
    EXPECT_EQ(scaleQuestXp(0, 1), questMinXp);
    EXPECT_EQ(scaleQuestXp(1, 1), 7);
}

// ---- what may be drawn -----------------------------------------------------

TEST(QuestPool, CountObstacles_LeavesOutHives)
{
    GameState state = farmAt(level1Xp, 3, 2);
    EXPECT_EQ(countObstacles(state), 3);
}

// The expected list is the level 1 list with "dig" taken out and the order kept. Later entries
// move down one place, so "water" goes from index 7 to 6.
TEST(QuestPool, NoObstacles_NoDigQuestOffered)
{
    GameState state = farmAt(level1Xp);
    EXPECT_EQ(typesOf(achievableQuestPool(state)),
              (std::vector<std::string>{"harvest:grass", "harvest:clover", "harvest:carrot", "sell:carrot", "cook",
                                        "serve", "water", "harvest_any"}));
}

TEST(QuestPool, DigTemplate_NeedsObstaclesForItsScaledSize)
{
    struct Case {
        std::int64_t xp;
        int weeds;
        int hives;
        bool achievable;
    };
    // Base need 2: it stays 2 at level 1 and becomes 2 × 1.5 = 3 at level 5. Two weeds are
    // therefore enough in the first case and too few in the fourth.
    const QuestTemplate& digEarly = poolRow(32);
    const Case cases[] = {
        {level1Xp, 2, 0, true},
        {level1Xp, 1, 0, false},
        {level1Xp, 1, 5, false},  // hives are no work for a dig quest
        {level5Xp, 2, 0, false},  // scaled to 3 at level 5
        {level5Xp, 3, 0, true},
    };
    for (const auto& c : cases) {
        GameState state = farmAt(c.xp, c.weeds, c.hives);
        EXPECT_EQ(isQuestTemplateAchievable(state, digEarly), c.achievable) << c.weeds << " weeds, xp " << c.xp;
    }
    GameState bare = farmAt(level1Xp);
    // This row passes on a field with no obstacles at all, so the obstacle count must not be
    // applied to every template.
    EXPECT_TRUE(isQuestTemplateAchievable(bare, poolRow(34)));
}

// With need 3 and progress 1, two obstacles are still wanted. Two weeds pass although the full
// need is 3; one weed fails even beside three hives.
TEST(QuestPool, ActiveDigQuest_NeedsObstaclesOnlyForWhatIsLeft)
{
    QuestState dig = activeQuest("dig", std::nullopt, 3);
    dig.progress = 1;
    EXPECT_TRUE(isQuestStateAchievable(farmAt(level1Xp, 2), dig));
    EXPECT_FALSE(isQuestStateAchievable(farmAt(level1Xp, 1, 3), dig));
    EXPECT_TRUE(isQuestStateAchievable(farmAt(level1Xp), activeQuest("serve", std::nullopt, 3)));
}

// ---- rolling ---------------------------------------------------------------

TEST(QuestRoll, ScriptedDraw_PicksFromAchievablePoolAndScales)
{
    // Two weeds are exactly what the level 1 dig template needs, so all nine level 1 templates
    // stay in the pool and index 6 is "dig".
    GameState state = farmAt(level1Xp, 2);
    state.questReadyAt = now - 5;
    ScriptedRandom random{{}, {6}};

    const QuestState quest = rollQuest(state, now, random);

    // The one recorded bound is the size of the filtered pool, which shows that a single draw is
    // made and that filtering comes before it.
    EXPECT_EQ(random.intBounds(), (std::vector<std::int64_t>{9}));
    EXPECT_EQ(quest.type, "dig");
    EXPECT_EQ(quest.plantId, std::nullopt);
    EXPECT_EQ(quest.need, 2);
    EXPECT_EQ(quest.reward, 16);
    EXPECT_EQ(quest.xpReward, 10);
    EXPECT_EQ(quest.progress, 0);
    EXPECT_EQ(quest.label, "Clear obstacles: 2");
    EXPECT_EQ(quest.id, "dig-1700000000000");
    // The roll both returns the quest and stores it in the state, and it clears the old cooldown
    // to 0.
    EXPECT_EQ(state.quest, quest);
    EXPECT_EQ(state.questReadyAt, 0);
}

// One weed is short of the two needed and the hives do not help, so the pool shrinks to eight. The
// same scripted 6 now lands on "water".
TEST(QuestRoll, TooFewObstacles_SameDrawLandsPastTheDigQuest)
{
    GameState state = farmAt(level1Xp, 1, 3);
    ScriptedRandom random{{}, {6}};

    const QuestState quest = rollQuest(state, now, random);

    EXPECT_EQ(random.intBounds(), (std::vector<std::int64_t>{8}));
    EXPECT_EQ(quest.type, "water");
    EXPECT_EQ(quest.need, 6);
    EXPECT_EQ(quest.label, "Water plants 6×");
}

// Index 5 in the level 5 pool is potato, base need 3 and reward 22: 3 × 1.5 = 4.5 gives 5, and 22
// × 1.3 = 28.6 gives 29. The label shows the scaled need, not the 3.
TEST(QuestRoll, Level5Potato_ScaledAndLabelled)
{
    GameState state = farmAt(level5Xp);
    ScriptedRandom random{{}, {5}};

    const QuestState quest = rollQuest(state, now, random);

    EXPECT_EQ(quest.type, "harvest");
    EXPECT_EQ(quest.plantId, "potato");
    EXPECT_EQ(quest.need, 5);
    EXPECT_EQ(quest.reward, 29);
    EXPECT_EQ(quest.xpReward, 35);
    EXPECT_EQ(quest.label, "Harvest Potato 5×");
    EXPECT_EQ(quest.id, "harvest-1700000000000");
}

TEST(QuestRoll, Level35Coconut_ScaledToTheTop)
{
    // Even a field filled with weeds cannot hold a dig quest of 41, so the ten templates for level
    // 35 come down to nine.
    GameState state = farmAt(level35Xp, 24);
    ScriptedRandom random{{}, {4}};

    const QuestState quest = rollQuest(state, now, random);

    // A top-level dig quest wants 41 obstacles, more than any field holds.
    EXPECT_EQ(random.intBounds(), (std::vector<std::int64_t>{9}));
    EXPECT_EQ(quest.plantId, "coconut");
    EXPECT_EQ(quest.need, 14);
    EXPECT_EQ(quest.reward, 765);
    EXPECT_EQ(quest.xpReward, 179);
}

// With no stored XP, it is rebuilt from the harvest count, 141 × 2 = 282, and written back to the
// state. This has to happen before the pool is chosen: at level 1, index 5 would be "serve" and
// not potato.
TEST(QuestRoll, OldSaveWithoutXp_LevelDerivedBeforeDrawing)
{
    GameState state = farmAt(0);
    state.farmXp.reset();
    state.harvested = 141;  // xp 282: level 5
    ScriptedRandom random{{}, {5}};

    const QuestState quest = rollQuest(state, now, random);

    EXPECT_EQ(state.farmXp, 282);
    EXPECT_EQ(quest.plantId, "potato");
    EXPECT_EQ(quest.need, 5);
}

// The cooldown has one millisecond left. No values are scripted because no draw is expected, and
// questReadyAt must come through unchanged.
TEST(QuestEnsure, DuringCooldown_NothingAndNoDraw)
{
    GameState state = farmAt(level1Xp);
    state.questReadyAt = now + 1;
    ScriptedRandom random;

    EXPECT_EQ(ensureQuest(state, now, random), std::nullopt);
    EXPECT_FALSE(state.quest.has_value());
    EXPECT_EQ(state.questReadyAt, now + 1);
}

TEST(QuestEnsure, CooldownOver_RollsAndClearsIt)
{
    GameState state = farmAt(level1Xp);
    // A ready time equal to the current time counts as over, so the wait ends on that very
    // millisecond.
    state.questReadyAt = now;
    ScriptedRandom random{{}, {0}};

    const auto quest = ensureQuest(state, now, random);

    ASSERT_TRUE(quest.has_value());
    EXPECT_EQ(quest->plantId, "grass");
    EXPECT_EQ(state.quest, quest);
    EXPECT_EQ(state.questReadyAt, 0);
}

// One dig is left and one weed stands, so the quest is kept with its progress and its "dig-1" id.
// Checking the full need of 3 against the field would wrongly replace it.
TEST(QuestEnsure, AchievableQuest_KeptWithoutDraw)
{
    GameState state = farmAt(level1Xp, 1);
    QuestState dig = activeQuest("dig", std::nullopt, 3);
    dig.progress = 2;
    state.quest = dig;
    ScriptedRandom random;

    EXPECT_EQ(ensureQuest(state, now, random), dig);
}

// Two digs are left but only one weed. The replacement arrives in the same call, with no cooldown
// in between, and neither credits nor XP change for the one dig already done.
TEST(QuestEnsure, DigQuestFieldCannotSatisfy_ReplacedUnpaid)
{
    GameState state = farmAt(level1Xp, 1);
    state.credits = 40;
    QuestState dig = activeQuest("dig", std::nullopt, 3);
    dig.progress = 1;
    state.quest = dig;
    ScriptedRandom random{{}, {1}};

    const auto quest = ensureQuest(state, now, random);

    ASSERT_TRUE(quest.has_value());
    EXPECT_EQ(quest->plantId, "clover");
    EXPECT_EQ(quest->id, "harvest-1700000000000");
    EXPECT_EQ(state.credits, 40);
    EXPECT_EQ(state.farmXp, level1Xp);
}

// ---- advancing -------------------------------------------------------------

QuestEvent harvestOf(std::vector<std::string> plantIds)
{
    // The list has one entry per harvested plot, so repeats matter: two "carrot" entries count as
    // two.
    QuestEvent event{"harvest"};
    event.plantIds = std::move(plantIds);
    return event;
}

// The count stays optional so that a sale without one can be tested; such a sale adds nothing.
QuestEvent saleOf(std::string plantId, std::optional<std::int64_t> count)
{
    QuestEvent event{"sell"};
    event.plantId = std::move(plantId);
    event.count = count;
    return event;
}

// For events that carry no plant. Here a missing count means one, unlike for a sale.
QuestEvent counted(std::string kind, std::optional<std::int64_t> count)
{
    QuestEvent event{std::move(kind)};
    event.count = count;
    return event;
}

TEST(QuestAdvance, EachEventKind_MovesOnlyTheMatchingQuest)
{
    struct Case {
        std::string name;
        QuestState quest;
        QuestEvent event;
        std::int64_t progress;
    };
    // Three of the four entries are carrots, so a carrot quest moves by 3 and "harvest_any" by 4.
    const std::vector<std::string> mixedHarvest{"carrot", "carrot", "onion", "carrot"};
    const Case cases[] = {
        {"carrot plots", activeQuest("harvest", "carrot", 10), harvestOf(mixedHarvest), 3},
        {"any plots", activeQuest("harvest_any", std::nullopt, 10), harvestOf(mixedHarvest), 4},
        {"harvest without list", activeQuest("harvest_any", std::nullopt, 10), QuestEvent{"harvest"}, 0},
        {"other crop sold", activeQuest("sell", "carrot", 10), saleOf("onion", 5), 0},
        {"carrots sold", activeQuest("sell", "carrot", 10), saleOf("carrot", 5), 5},
        {"sale without count", activeQuest("sell", "carrot", 10), saleOf("carrot", std::nullopt), 0},
        {"watered 3", activeQuest("water", std::nullopt, 10), counted("water", 3), 3},
        {"watered once", activeQuest("water", std::nullopt, 10), counted("water", std::nullopt), 1},
        {"cooked 2", activeQuest("cook", std::nullopt, 10), counted("cook", 2), 2},
        {"served", activeQuest("serve", std::nullopt, 10), counted("serve", 1), 1},
        {"dug", activeQuest("dig", std::nullopt, 10), counted("dig", std::nullopt), 1},
        {"cook toward water", activeQuest("water", std::nullopt, 10), counted("cook", 2), 0},
        {"sale toward harvest", activeQuest("harvest", "carrot", 10), saleOf("carrot", 4), 0},
        {"harvest toward sale", activeQuest("sell", "carrot", 10), harvestOf(mixedHarvest), 0},
    };
    for (const auto& c : cases) {
        // Twelve weeds keep the dig quest of 10 achievable; on an empty field it would be replaced
        // before its event counted. Each need is 10 and no event adds more than 5, so no case
        // completes its quest.
        GameState state = farmAt(level1Xp, 12);
        state.quest = c.quest;
        ScriptedRandom random;

        const auto lines = advanceQuest(state, c.event, now, random);

        ASSERT_TRUE(state.quest.has_value()) << c.name;
        EXPECT_EQ(state.quest->progress, c.progress) << c.name;
        // An event that moves the quest logs exactly one line, and one that does not match logs
        // nothing.
        EXPECT_EQ(lines.size(), c.progress > 0 ? 1U : 0U) << c.name;
        if (!lines.empty()) {
            EXPECT_EQ(lines.front().style, "dim") << c.name;
        }
    }
}

TEST(QuestAdvance, Progress_LoggedWithLabel)
{
    GameState state = farmAt(level1Xp);
    state.quest = activeQuest("harvest", "carrot", 4);
    ScriptedRandom random;

    const auto lines = advanceQuest(state, harvestOf({"carrot", "onion", "carrot"}), now, random);

    EXPECT_EQ(lines, (std::vector<GameLogLine>{{"quest 2/4: Harvest Carrot 4×", "dim"}}));
}

// Only 8 of the 20 carrots are needed; the surplus neither raises the pay nor carries over. The 25
// XP also lifts the farm to level 2, and that line belongs between the completion and the cooldown
// notice.
TEST(QuestAdvance, OverfullSale_CompletesPaysAndStartsCooldown)
{
    GameState state = farmAt(level1Xp);
    state.credits = 100;
    state.quest = activeQuest("sell", "carrot", 8, 14, 25);
    ScriptedRandom random;

    const auto lines = advanceQuest(state, saleOf("carrot", 20), now, random);

    EXPECT_EQ(lines, (std::vector<GameLogLine>{
                         {"quest complete: Sell Carrot ×8 · +14$ · +25xp", "success"},
                         {"★ farmer level 2! check the shop for new crops", "success"},
                         {"next quest in 5m", "system"},
                     }));
    EXPECT_EQ(state.credits, 114);
    EXPECT_EQ(state.farmXp, 25);
    EXPECT_FALSE(state.quest.has_value());
    EXPECT_EQ(state.questReadyAt, now + questCooldownMs);
}

TEST(QuestAdvance, AfterCompletion_NextQuestOnlyOnceCooldownEnds)
{
    GameState state = farmAt(level1Xp);
    state.quest = activeQuest("serve", std::nullopt, 1);
    ScriptedRandom random{{}, {2}};

    (void)advanceQuest(state, counted("serve", 1), now, random);
    EXPECT_EQ(ensureQuest(state, now + questCooldownMs - 1, random), std::nullopt);
    // A serve event during the cooldown finds no quest to move.
    EXPECT_TRUE(advanceQuest(state, counted("serve", 1), now + 1000, random).empty());

    // The single scripted 2 must still be unused here, as the calls during the cooldown make no
    // draw. The new id carries the time of this roll, not that of the completion.
    const auto next = ensureQuest(state, now + questCooldownMs, random);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->id, "harvest-" + std::to_string(now + questCooldownMs));
    EXPECT_EQ(next->plantId, "carrot");
}

// An xpReward of 0 is read as "not set", not as a quest worth no XP, so the amount is worked out
// on completion from the need and the farm's level. Money still comes from the quest itself.
TEST(QuestAdvance, CompletionWithoutXpReward_UsesTheQuestFormula)
{
    GameState state = farmAt(level3Xp);
    state.quest = activeQuest("water", std::nullopt, 8, 12, 0);
    ScriptedRandom random;

    const auto lines = advanceQuest(state, counted("water", 8), now, random);

    // 8 × 2.5 + 14 (green salad) at level 3.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].text, "quest complete: Water plants 8× · +12$ · +34xp");
    EXPECT_EQ(lines[1].text, "next quest in 5m");
    EXPECT_EQ(state.farmXp, level3Xp + 34);
}

TEST(QuestAdvance, DigQuestOutrunByTheField_ReplacedBeforeTheEventCounts)
{
    // The last dig left two weeds for a quest still three short.
    GameState state = farmAt(level1Xp, 2);
    state.credits = 50;
    state.quest = activeQuest("dig", std::nullopt, 3, 16, 10);
    ScriptedRandom random{{}, {0}};

    // Achievability is checked first, so the dig quest is swapped for grass, and the dig event
    // then meets a harvest quest and adds nothing. Counting first would have left two digs for two
    // weeds and kept the old quest.
    const auto lines = advanceQuest(state, counted("dig", 1), now, random);

    EXPECT_TRUE(lines.empty());
    ASSERT_TRUE(state.quest.has_value());
    EXPECT_EQ(state.quest->plantId, "grass");
    EXPECT_EQ(state.quest->progress, 0);
    EXPECT_EQ(state.credits, 50);
}

// ---- labels ----------------------------------------------------------------

class QuestLabels : public ::testing::Test {
protected:
    // Runs even when an assertion ends a test early, so Polish does not leak into other tests that
    // compare English text.
    void TearDown() override { L10n::setLang(AppLang::en); }
};

// The made-up type "juggle" covers the fallback: an unknown type gives its raw name and the need,
// the same in both languages.
TEST_F(QuestLabels, EveryType_InBothLanguages)
{
    struct Case {
        std::string type;
        std::optional<std::string> plantId;
        std::int64_t need;
        std::string english;
        std::string polish;
    };
    const Case cases[] = {
        {"harvest", "carrot", 4, "Harvest Carrot 4×", "Zbierz Marchew 4×"},
        {"harvest_any", std::nullopt, 8, "Harvest any crop 8×", "Zbierz dowolny plon 8×"},
        {"sell", "onion", 8, "Sell Onion ×8", "Sprzedaj: Cebula ×8"},
        {"cook", std::nullopt, 2, "Finish kitchen dishes: 2", "Ugotuj dania: 2"},
        {"serve", std::nullopt, 3, "Serve counter customers: 3", "Obsłuż klientów przy ladzie: 3"},
        {"dig", std::nullopt, 2, "Clear obstacles: 2", "Usuń przeszkody: 2"},
        {"water", std::nullopt, 6, "Water plants 6×", "Podlej rośliny 6×"},
        {"juggle", std::nullopt, 5, "juggle 5", "juggle 5"},
    };
    for (const auto& c : cases) {
        L10n::setLang(AppLang::en);
        EXPECT_EQ(questLabelFor(c.type, c.need, c.plantId), c.english);
        L10n::setLang(AppLang::pl);
        EXPECT_EQ(questLabelFor(c.type, c.need, c.plantId), c.polish);
    }
}

TEST_F(QuestLabels, Relocalize_RewritesActiveLabelInNewLanguage)
{
    GameState state = farmAt(level1Xp);
    state.quest = activeQuest("harvest", "grass", 8);
    ASSERT_EQ(state.quest->label, "Harvest Grass 8×");

    L10n::setLang(AppLang::pl);
    // The label is stored text and does not follow a language switch by itself; this call rebuilds
    // it for the running quest.
    relocalizeQuest(state);

    EXPECT_EQ(state.quest->label, "Zbierz Trawę 8×");
}

// "Zbierz" wants the accusative: the feminine crops in -a change, the others read as named.
TEST_F(QuestLabels, HarvestInPolish_NamesEveryCropAsTheObjectOfTheVerb)
{
    L10n::setLang(AppLang::pl);
    const std::vector<std::pair<std::string, std::string>> cases{
        {"grass", "Trawę"},       {"clover", "Koniczynę"},   {"carrot", "Marchew"},  {"onion", "Cebulę"},
        {"lettuce", "Sałatę"},    {"potato", "Ziemniak"},    {"cucumber", "Ogórek"}, {"tomato", "Pomidor"},
        {"mushroom", "Grzyb"},    {"pepper", "Paprykę"},     {"corn", "Kukurydzę"},  {"eggplant", "Bakłażan"},
        {"strawberry", "Truskawkę"}, {"blueberry", "Jagody"}, {"sunflower", "Słonecznik"}, {"grape", "Winogrono"},
        {"apple", "Jabłko"},      {"melon", "Melon"},        {"pumpkin", "Dynię"},   {"peach", "Brzoskwinię"},
        {"banana", "Banan"},      {"avocado", "Awokado"},    {"coconut", "Kokos"},
    };
    // A crop added to plants() without a row here stops the test, so its accusative form cannot be
    // forgotten.
    ASSERT_EQ(cases.size(), plants().size()) << "every crop has its row";
    for (const auto& [crop, accusative] : cases) {
        EXPECT_EQ(questLabelFor("harvest", 3, crop), "Zbierz " + accusative + " 3×") << crop;
    }
    // Selling keeps the label form, which takes the name as it is.
    EXPECT_EQ(questLabelFor("sell", 3, std::string{"grass"}), "Sprzedaj: Trawa ×3");
    L10n::setLang(AppLang::en);
    EXPECT_EQ(questLabelFor("harvest", 3, std::string{"grass"}), "Harvest Grass 3×");
}

// With no quest there is no label to rewrite. The call must not roll a new quest or touch
// questReadyAt, even though the cooldown is already over.
TEST_F(QuestLabels, Relocalize_WithoutQuest_LeavesCooldownAlone)
{
    GameState state = farmAt(level1Xp);
    state.questReadyAt = now;
    L10n::setLang(AppLang::pl);

    relocalizeQuest(state);

    EXPECT_FALSE(state.quest.has_value());
    EXPECT_EQ(state.questReadyAt, now);
}

TEST_F(QuestLabels, CompletionLines_InPolish)
{
    L10n::setLang(AppLang::pl);
    // The weed must still stand when the event arrives: the quest has one dig left, and an empty
    // field would get it replaced instead of completed. The 10 XP stays below level 2, so there
    // are two lines and no level-up between them.
    GameState state = farmAt(level1Xp, 1);
    state.quest = activeQuest("dig", std::nullopt, 1, 16, 10);
    ScriptedRandom random;

    const auto lines = advanceQuest(state, counted("dig", 1), now, random);

    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].text, "zadanie wykonane: Usuń przeszkody: 1 · +16$ · +10xp");
    EXPECT_EQ(lines[1].text, "następne zadanie za 5m");
}

} // namespace
} // namespace qm
