/*
 * Runs the single active quest through a cycle of roll, progress, payout and cooldown.
 * advanceQuest drives it: it makes sure a quest is there, turns the event into an amount, adds
 * that to the progress and, once the need is met, pays out and starts the wait. state.quest and
 * state.questReadyAt carry the cycle between calls; while no quest is set, the second tells from
 * when one may be rolled. Dig quests depend on what the field still holds, so they are checked
 * against the remaining obstacles when drawn, when ensured and after progress.
 */
#include "game/quests.h"

#include <algorithm>
#include <iterator>

#include "config/weather_items.h"
#include "game/farmer.h"
#include "game/slot_args.h"
#include "l10n/catalog.h"
#include "l10n/l10n.h"
#include "l10n/name_cases.h"
#include "model/save_range.h"

namespace qm {

namespace {


bool isDig(std::string_view type)
{
    return type == "dig";
}

std::vector<QuestTemplate> achievableOf(GameState& state, const std::vector<QuestTemplate>& templates)
{
    std::vector<QuestTemplate> achievable;
    for (const auto& quest : templates) {
        if (isQuestTemplateAchievable(state, quest)) achievable.push_back(quest);
    }
    return achievable;
}

// How far an event moves a quest of this type; 0 when it does not concern it.
std::int64_t questAmount(const QuestState& quest, const QuestEvent& event)
{
    if (event.kind == "harvest") {
        if (!event.plantIds) return 0;
        if (quest.type == "harvest_any") return static_cast<std::int64_t>(event.plantIds->size());
        if (quest.type == "harvest") {
            // Each list entry is one unit, so three matching ids move the quest by 3; a quest
            // without a plantId matches none.
            return std::count_if(event.plantIds->begin(), event.plantIds->end(),
                                 [&](const std::string& id) { return quest.plantId && id == *quest.plantId; });
        }
        return 0;
    }
    if (event.kind == "sell") {
        if (quest.type != "sell" || !event.count || !event.plantId || !quest.plantId) return 0;
        return *event.plantId == *quest.plantId ? *event.count : 0;
    }
    const bool counted = event.kind == "dig" || event.kind == "water" || event.kind == "cook" || event.kind == "serve";
    // An event without a count stands for one action.
    if (counted && quest.type == event.kind) return event.count.value_or(1);
    return 0;
}

} // namespace

std::int64_t countObstacles(const GameState& state)
{
    return std::count_if(state.slots.begin(), state.slots.end(), [](const PlotSlot& slot) {
        return slot.type == SlotType::obstacle && slot.obstacleId.value_or("") != kBeehiveId;
    });
}

bool isQuestTemplateAchievable(GameState& state, const QuestTemplate& quest)
{
    if (!isDig(quest.type)) return true;
    return countObstacles(state) >= scaleQuestNeed(quest.need, farmerLevel(state));
}

bool isQuestStateAchievable(const GameState& state, const QuestState& quest)
{
    if (!isDig(quest.type)) return true;
    // Work already done lowers the demand: a need of 5 with progress 3 asks for 2 obstacles.
    return countObstacles(state) >= quest.need - quest.progress;
}

std::vector<QuestTemplate> achievableQuestPool(GameState& state)
{
    const std::vector<QuestTemplate> offered = questsForLevel(farmerLevel(state));
    if (auto pool = achievableOf(state, offered); !pool.empty()) return pool;
    // The level no longer limits the choice here, so a template from outside the farmer's range
    // can be drawn before a dig quest that cannot be done.
    if (auto pool = achievableOf(state, questPool()); !pool.empty()) return pool;
    // Nothing fits the field: at least keep dig quests out of it.
    std::vector<QuestTemplate> withoutDig;
    std::copy_if(offered.begin(), offered.end(), std::back_inserter(withoutDig),
                 [](const QuestTemplate& quest) { return !isDig(quest.type); });
    return withoutDig.empty() ? offered : withoutDig;
}

std::string questLabelFor(std::string_view type, std::int64_t need, const std::optional<std::string>& plantId)
{
    // "Harvest" takes its crop as the object of the verb ("Zbierz Trawę 8×").
    const std::string id = plantId.value_or("");
    const std::string name = type == "harvest" ? plantNameAccusative(id) : plantName(id);
    return L10n::m().questLabel(type, need, name);
}

void relocalizeQuest(GameState& state)
{
    if (!state.quest) return;
    QuestState& quest = *state.quest;
    quest.label = questLabelFor(quest.type, quest.need, quest.plantId);
}

QuestState rollQuest(GameState& state, std::int64_t now, Random& random)
{
    ensureFarmXp(state);
    const std::int64_t level = farmerLevel(state);
    const std::vector<QuestTemplate> pool = achievableQuestPool(state);
    const auto size = static_cast<std::int64_t>(pool.size());
    // Keeps the index within 0..size - 1, so 4 templates give 0..3. The pool must hold at least
    // one.
    const std::int64_t pick = std::clamp<std::int64_t>(random.nextInt(size), 0, size - 1);
    const QuestTemplate& chosen = pool[static_cast<std::size_t>(pick)];

    const std::int64_t need = scaleQuestNeed(chosen.need, level);
    QuestState quest;
    quest.type = chosen.type;
    quest.plantId = chosen.plantId;
    quest.need = need;
    quest.reward = scaleQuestReward(chosen.reward, level);
    // XP follows the already scaled need, while the credit reward is scaled from the template's
    // own figure.
    quest.xpReward = scaleQuestXp(need, level);
    quest.label = questLabelFor(chosen.type, need, chosen.plantId);
    quest.progress = 0;
    quest.id = chosen.type + "-" + std::to_string(now);
    state.quest = quest;
    state.questReadyAt = 0;
    return quest;
}

std::optional<QuestState> ensureQuest(GameState& state, std::int64_t now, Random& random)
{
    if (!state.quest) {
        // At exactly questReadyAt the wait is over and a quest is rolled.
        if (now < state.questReadyAt) return std::nullopt;
        rollQuest(state, now, random);
    } else if (!isQuestStateAchievable(state, *state.quest)) {
        // A dig quest the field can no longer satisfy is swapped, unpaid.
        rollQuest(state, now, random);
    }
    return state.quest;
}

void beginQuestCooldown(GameState& state, std::int64_t now)
{
    state.quest.reset();
    state.questReadyAt = now + questCooldownMs;
}

std::vector<GameLogLine> advanceQuest(GameState& state, const QuestEvent& event, std::int64_t now, Random& random)
{
    // A quest rolled by this very call already counts the event; during the cooldown the event is
    // dropped.
    if (!ensureQuest(state, now, random)) return {};
    QuestState& quest = *state.quest;
    const std::int64_t amount = questAmount(quest, event);
    if (amount <= 0) return {};

    const GameMessages& m = L10n::m();
    // Stops at the need: with 6 of 8 done, an amount of 5 gives 8, not 11. Comparing with need -
    // amount avoids a sum that could overflow.
    quest.progress = quest.progress >= quest.need - amount ? quest.need : quest.progress + amount;
    if (quest.progress < quest.need) {
        if (isQuestStateAchievable(state, quest)) {
            return {GameLogLine{
                m("quest_progress", {{"progress", quest.progress}, {"need", quest.need}, {"label", quest.label}}),
                "dim"}};
        }
        // rollQuest overwrites state.quest, and with it what the quest reference shows; the
        // progress made so far goes unpaid.
        const QuestState replacement = rollQuest(state, now, random);
        return {GameLogLine{m("quest_new", {{"label", replacement.label},
                                            {"reward", replacement.reward},
                                            {"xp", replacement.xpReward}}),
                            "system"}};
    }

    // A copy, as beginQuestCooldown empties state.quest before the function ends.
    const QuestState done = quest;
    state.credits = addWithinSave(state.credits, done.reward);
    // A quest stored with an XP reward below 1 gets one worked out now, from its need and the
    // farmer's current level.
    const std::int64_t xp = done.xpReward >= 1 ? done.xpReward : scaleQuestXp(done.need, farmerLevel(state));
    const HarvestXpResult granted = grantFarmXp(state, xp);

    std::vector<GameLogLine> lines;
    lines.push_back(
        {m("quest_complete", {{"label", done.label}, {"reward", done.reward}, {"xp", granted.xp}}), "success"});
    if (granted.leveled) lines.push_back({m("level_up", {{"level", granted.level}}), "success"});
    // Must run before the wait line is built, which reads the questReadyAt set here.
    beginQuestCooldown(state, now);
    lines.push_back({m("quest_wait", {{"dur", formatDur(static_cast<double>(state.questReadyAt - now))}}), "system"});
    return lines;
}

} // namespace qm
