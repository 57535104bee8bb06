/*
 * Converts plot types to and from their save names and builds finished plant and obstacle plots.
 * The two name functions are inverses over the three types, so a new SlotType needs a line in
 * both. Each factory starts from a default PlotSlot and sets the fields its own type uses, which
 * leaves the other type's fields at their defaults.
 */
#include "model/game_state.h"

#include <utility>

namespace qm {

std::string_view slotTypeName(SlotType type)
{
    switch (type) {
    case SlotType::empty: return "empty";
    case SlotType::plant: return "plant";
    case SlotType::obstacle: return "obstacle";
    }
    return "empty";
}

std::optional<SlotType> slotTypeFromName(std::string_view name)
{
    if (name == "empty") return SlotType::empty;
    if (name == "plant") return SlotType::plant;
    if (name == "obstacle") return SlotType::obstacle;
    // An unknown name gives nullopt rather than empty, so a caller can tell a bad name from a bare
    // plot.
    return std::nullopt;
}

PlotSlot PlotSlot::plant(std::string soilId, std::string moodId, std::int64_t moodAt, std::string plantId,
                         std::int64_t plantedAt, std::int64_t waters, bool fert, bool pest,
                         std::optional<std::int64_t> shooUntil, bool shooYieldPenalty)
{
    PlotSlot slot;
    slot.type = SlotType::plant;
    slot.soilId = std::move(soilId);
    slot.moodId = std::move(moodId);
    slot.moodAt = moodAt;
    slot.plantId = std::move(plantId);
    slot.plantedAt = plantedAt;
    slot.waters = waters;
    slot.fert = fert;
    slot.pest = pest;
    slot.shooUntil = shooUntil;
    slot.shooYieldPenalty = shooYieldPenalty;
    return slot;
}

PlotSlot PlotSlot::obstacle(std::string soilId, std::string moodId, std::int64_t moodAt, std::string obstacleId)
{
    PlotSlot slot;
    slot.type = SlotType::obstacle;
    slot.soilId = std::move(soilId);
    slot.moodId = std::move(moodId);
    slot.moodAt = moodAt;
    slot.obstacleId = std::move(obstacleId);
    return slot;
}

} // namespace qm
