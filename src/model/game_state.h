#pragma once

#include "model/bag.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// What stands on a plot. The name is how the save file writes it.
enum class SlotType { empty, plant, obstacle };

[[nodiscard]] std::string_view slotTypeName(SlotType type);
[[nodiscard]] std::optional<SlotType> slotTypeFromName(std::string_view name);

// One plot of the field. A change of type never edits a plot in place: the
// rule puts a fresh PlotSlot at the same index.
struct PlotSlot {
    SlotType type{SlotType::empty};
    std::string soilId{};
    std::string moodId{};
    std::int64_t moodAt{0};
    std::optional<std::string> obstacleId{};
    std::optional<std::string> plantId{};
    std::optional<std::int64_t> plantedAt{};
    std::int64_t waters{0};
    bool fert{false};
    bool pest{false};
    std::optional<std::int64_t> shooUntil{};
    bool shooYieldPenalty{false};

    // A plant plot with the given soil, mood and crop.
    [[nodiscard]] static PlotSlot plant(std::string soilId, std::string moodId, std::int64_t moodAt,
                                        std::string plantId, std::int64_t plantedAt, std::int64_t waters = 0,
                                        bool fert = false, bool pest = false,
                                        std::optional<std::int64_t> shooUntil = std::nullopt,
                                        bool shooYieldPenalty = false);

    // An obstacle plot (a placed hive is the obstacle "beehive").
    [[nodiscard]] static PlotSlot obstacle(std::string soilId, std::string moodId, std::int64_t moodAt,
                                           std::string obstacleId);

    bool operator==(const PlotSlot&) const = default;
};

// Crops in stock, tools and consumables, and finished dishes.
struct Inventory {
    Bag stock{};
    Bag items{};
    Bag pantry{};

    bool operator==(const Inventory&) const = default;
};

// A dish on a burner.
struct BurnerJob {
    std::string recipeId{};
    std::int64_t startedAt{0};
    std::int64_t readyAt{0};
    bool notified{false};
    std::optional<bool> succeeded{};

    bool operator==(const BurnerJob&) const = default;
};

struct Customer {
    std::string id{};
    std::string face{};
    std::string name{};
    std::string recipeId{};
    std::int64_t qty{1};
    std::int64_t pay{0};
    std::int64_t arrivedAt{0};
    std::int64_t leavesAt{0};

    bool operator==(const Customer&) const = default;
};

struct KitchenCounter {
    std::vector<Customer> customers{};
    std::int64_t nextAt{0};

    bool operator==(const KitchenCounter&) const = default;
};

struct KitchenState {
    // One entry per burner; nullopt is an idle burner.
    std::vector<std::optional<BurnerJob>> burners = std::vector<std::optional<BurnerJob>>(2);
    KitchenCounter counter{};

    bool operator==(const KitchenState&) const = default;
};

struct WeatherState {
    std::string id{};
    std::int64_t since{0};
    std::int64_t nextAt{0};
    std::vector<std::string> forecast{};

    bool operator==(const WeatherState&) const = default;
};

struct QuestState {
    std::string type{};
    std::optional<std::string> plantId{};
    std::int64_t need{1};
    std::int64_t reward{0};
    std::int64_t xpReward{0};
    std::string label{};
    std::int64_t progress{0};
    std::string id{};

    bool operator==(const QuestState&) const = default;
};

struct GameStats {
    std::int64_t watered{0};
    std::int64_t pestsCleared{0};
    std::int64_t sold{0};
    std::int64_t cooked{0};
    std::int64_t burned{0};
    std::int64_t served{0};
    std::int64_t leftHungry{0};

    bool operator==(const GameStats&) const = default;
};

// The whole game. Exactly one lives at a time, in the command context.
struct GameState {
    std::int64_t credits{0};
    std::vector<PlotSlot> slots{};
    Inventory inventory{};
    std::int64_t harvested{0};
    // Absent only in a state read from an old save; the first level query fills it.
    std::optional<std::int64_t> farmXp{};
    std::int64_t dug{0};
    KitchenState kitchen{};
    WeatherState weather{};
    // Absent while the quest cooldown runs.
    std::optional<QuestState> quest{};
    GameStats stats{};
    std::int64_t lastPestCheck{0};
    Bag upgrades{};
    std::int64_t kitchenRep{0};
    std::int64_t lastActiveAt{0};
    std::int64_t questReadyAt{0};

    bool operator==(const GameState&) const = default;
};

} // namespace qm
