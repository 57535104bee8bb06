#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/quests.h"
#include "model/game_state.h"
#include "model/results.h"
#include "platform/random.h"

namespace qm {

// The farmer's one quest: drawing it from the templates the level and the
// field allow, labelling it, moving it on with what the player did, paying
// it out and waiting out the cooldown before the next.

// Non-hive obstacles still on the field: what a dig quest can be done with.
[[nodiscard]] std::int64_t countObstacles(const GameState& state);

// A dig template is achievable only while the field still holds enough
// obstacles for its scaled size; every other template always is.
[[nodiscard]] bool isQuestTemplateAchievable(GameState& state, const QuestTemplate& quest);
// The same for an active quest: enough obstacles for what is still missing.
[[nodiscard]] bool isQuestStateAchievable(const GameState& state, const QuestState& quest);
// What may be drawn now: the achievable templates of the level, else of the
// whole pool, else the level's non-dig templates, else the level's templates.
[[nodiscard]] std::vector<QuestTemplate> achievableQuestPool(GameState& state);

// The goal in the current language ("Harvest Carrot 4×").
[[nodiscard]] std::string questLabelFor(std::string_view type, std::int64_t need,
                                        const std::optional<std::string>& plantId);
// Rewrites the active quest's label in the current language.
void relocalizeQuest(GameState& state);

// Draws a quest (one whole-number draw), scales it to the level and makes it
// the active one; clears any cooldown.
QuestState rollQuest(GameState& state, std::int64_t now, Random& random);
// Makes sure a quest is active when it may be: rolls one once the cooldown is
// over, and replaces a dig quest the field can no longer satisfy. Answers the
// active quest, nothing while the cooldown runs.
std::optional<QuestState> ensureQuest(GameState& state, std::int64_t now, Random& random);

// Drops the quest and starts the wait for the next one.
void beginQuestCooldown(GameState& state, std::int64_t now);

// Moves the active quest on by what the event did and answers the lines to
// log: progress, a replacement for a dig quest that can no longer be done, or
// completion with its payout, a level-up and the wait for the next quest.
std::vector<GameLogLine> advanceQuest(GameState& state, const QuestEvent& event, std::int64_t now, Random& random);

} // namespace qm
