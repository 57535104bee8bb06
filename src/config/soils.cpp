#include "config/soils.h"

namespace qm {

const OrderedTable<SoilDef>& soilDefs()
{
    // id, emoji, weight, growFactor, yieldMult, pestMult, droughtResist.
    static const auto table = OrderedTable<SoilDef>::byId({
        {"loam", "🟫", 50, 1.0, 1.0, 1.0, 0.0},
        {"sand", "🟨", 26, 0.85, 0.88, 1.35, 0.0},
        {"clay", "🧱", 20, 1.18, 1.18, 0.85, 0.4},
        {"rich", "💚", 4, 0.9, 1.28, 0.9, 0.12},
    });
    return table;
}

const OrderedTable<SoilMoodDef>& moodDefs()
{
    // id, emoji, growFactor, yieldMult.
    static const auto table = OrderedTable<SoilMoodDef>::byId({
        {"blessed", "✨", 0.88, 1.2},
        {"fresh", "🟢", 1.0, 1.0},
        {"tired", "🟡", 1.12, 0.92},
        {"exhausted", "🔴", 1.35, 0.78},
    });
    return table;
}

const std::vector<std::string>& moodOrder()
{
    static const std::vector<std::string> ladder{"blessed", "fresh", "tired", "exhausted"};
    return ladder;
}

const OrderedTable<ObstacleDef>& obstacles()
{
    // id, emoji, clearCost, spawnWeight. A placed hive is the "beehive"
    // obstacle: it never spawns and is never dug, so its cost is never charged.
    static const auto table = OrderedTable<ObstacleDef>::byId({
        {"weed", "🌿", 10, 8},
        {"stone", "🪨", 28, 10},
        {"stump", "🪵", 48, 3},
        {"rubble", "🧱", 70, 2},
        {"beehive", "🐝", 0, 0},
    });
    return table;
}

} // namespace qm
