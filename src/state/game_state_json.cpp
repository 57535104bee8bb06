/*
 * Turns a live game into the ordered JSON document that goes into the save file.
 * serializeGameState walks the state from the top, and small helpers build the larger parts, each
 * returning a finished value that is moved into its parent. They only read the state and share
 * nothing; the order of the assignments is what fixes the order of the keys, because ordered_json
 * keeps insertion order. The key names must match those looked up in game_state_reader.cpp, where
 * a key that is not found reads as its default.
 */
#include "state/game_state_json.h"

#include <string>

#include "state/json_object.h"

namespace qm {

using nlohmann::ordered_json;

namespace {

// An empty optional becomes an explicit null, so the key still shows up in the document.
template <typename T>
ordered_json optionalToJson(const std::optional<T>& value)
{
    return value ? ordered_json(*value) : ordered_json(nullptr);
}

// A bag holds each id once, so its entries go in without a search.
ordered_json bagToJson(const Bag& bag)
{
    // Starting from object() matters: a default ordered_json is null, which appendNewMember cannot
    // append to, and an empty bag would be saved as null instead of {}.
    ordered_json out = ordered_json::object();
    for (const auto& [id, count] : bag) {
        appendNewMember(out, id, count);
    }
    return out;
}

// Plant keys only on plant plots, the obstacle key only on obstacle plots; the
// shoo end only while a shoo runs and the yield penalty only when it is owed.
ordered_json slotToJson(const PlotSlot& slot)
{
    ordered_json out = ordered_json::object();
    out["type"] = std::string(slotTypeName(slot.type));
    out["soilId"] = slot.soilId;
    out["moodId"] = slot.moodId;
    out["moodAt"] = slot.moodAt;
    if (slot.type == SlotType::plant) {
        out["plantId"] = optionalToJson(slot.plantId);
        out["plantedAt"] = optionalToJson(slot.plantedAt);
        out["waters"] = slot.waters;
        out["fert"] = slot.fert;
        out["pest"] = slot.pest;
        // Leaving the key out is enough, since the reader takes a missing shoo end as no shoo and
        // a missing penalty flag as false.
        if (slot.shooUntil) {
            out["shooUntil"] = *slot.shooUntil;
        }
        if (slot.shooYieldPenalty) {
            out["shooYieldPenalty"] = true;
        }
    }
    if (slot.type == SlotType::obstacle) {
        out["obstacleId"] = optionalToJson(slot.obstacleId);
    }
    return out;
}

ordered_json burnerToJson(const std::optional<BurnerJob>& burner)
{
    // An idle burner is written as null and keeps its place in the array, so burner positions
    // survive a round trip: idle then cooking gives [null, {...}].
    if (!burner) {
        return nullptr;
    }
    ordered_json out = ordered_json::object();
    out["recipeId"] = burner->recipeId;
    out["startedAt"] = burner->startedAt;
    out["readyAt"] = burner->readyAt;
    out["notified"] = burner->notified;
    // Three states are kept apart here: null while no outcome is set, then true or false. The
    // reader sets the outcome only from a real boolean.
    out["succeeded"] = optionalToJson(burner->succeeded);
    return out;
}

ordered_json customerToJson(const Customer& customer)
{
    ordered_json out = ordered_json::object();
    out["id"] = customer.id;
    out["face"] = customer.face;
    out["name"] = customer.name;
    out["recipeId"] = customer.recipeId;
    out["qty"] = customer.qty;
    out["pay"] = customer.pay;
    out["arrivedAt"] = customer.arrivedAt;
    out["leavesAt"] = customer.leavesAt;
    return out;
}

ordered_json kitchenToJson(const KitchenState& kitchen)
{
    ordered_json burners = ordered_json::array();
    for (const auto& burner : kitchen.burners) {
        burners.push_back(burnerToJson(burner));
    }
    // Made an array up front so that a counter without customers is saved as [] and not as null.
    ordered_json customers = ordered_json::array();
    for (const auto& customer : kitchen.counter.customers) {
        customers.push_back(customerToJson(customer));
    }
    ordered_json counter = ordered_json::object();
    counter["customers"] = std::move(customers);
    counter["nextAt"] = kitchen.counter.nextAt;

    ordered_json out = ordered_json::object();
    out["burners"] = std::move(burners);
    out["counter"] = std::move(counter);
    return out;
}

ordered_json weatherToJson(const WeatherState& weather)
{
    ordered_json out = ordered_json::object();
    out["id"] = weather.id;
    out["since"] = weather.since;
    out["nextAt"] = weather.nextAt;
    out["forecast"] = weather.forecast;
    return out;
}

ordered_json questToJson(const std::optional<QuestState>& quest)
{
    // No quest is saved as null, which the reader turns back into an empty optional.
    if (!quest) {
        return nullptr;
    }
    ordered_json out = ordered_json::object();
    out["type"] = quest->type;
    out["plantId"] = optionalToJson(quest->plantId);
    out["need"] = quest->need;
    out["reward"] = quest->reward;
    out["xpReward"] = quest->xpReward;
    out["label"] = quest->label;
    out["progress"] = quest->progress;
    out["id"] = quest->id;
    return out;
}

ordered_json statsToJson(const GameStats& stats)
{
    ordered_json out = ordered_json::object();
    out["watered"] = stats.watered;
    out["pestsCleared"] = stats.pestsCleared;
    out["sold"] = stats.sold;
    out["cooked"] = stats.cooked;
    out["burned"] = stats.burned;
    out["served"] = stats.served;
    out["leftHungry"] = stats.leftHungry;
    return out;
}

} // namespace

ordered_json serializeGameState(const GameState& state)
{
    // A plot has no index of its own in the file; its place in this array is its position, so the
    // order must not change.
    ordered_json slots = ordered_json::array();
    for (const auto& slot : state.slots) {
        slots.push_back(slotToJson(slot));
    }
    ordered_json inventory = ordered_json::object();
    inventory["stock"] = bagToJson(state.inventory.stock);
    inventory["items"] = bagToJson(state.inventory.items);
    inventory["pantry"] = bagToJson(state.inventory.pantry);

    ordered_json doc = ordered_json::object();
    doc["credits"] = state.credits;
    doc["slots"] = std::move(slots);
    doc["inventory"] = std::move(inventory);
    doc["harvested"] = state.harvested;
    // Null reads back as absent, so an old save's missing experience stays missing.
    doc["farmXp"] = optionalToJson(state.farmXp);
    doc["dug"] = state.dug;
    doc["kitchen"] = kitchenToJson(state.kitchen);
    doc["weather"] = weatherToJson(state.weather);
    doc["quest"] = questToJson(state.quest);
    doc["stats"] = statsToJson(state.stats);
    doc["lastPestCheck"] = state.lastPestCheck;
    doc["upgrades"] = bagToJson(state.upgrades);
    doc["kitchenRep"] = state.kitchenRep;
    doc["lastActiveAt"] = state.lastActiveAt;
    doc["questReadyAt"] = state.questReadyAt;
    return doc;
}

} // namespace qm
