#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/bag.h"

namespace qm {

// One crop: its seed price, how long it takes to ripen and what a harvest brings.
struct PlantDef {
    std::string id;
    std::string emoji;
    std::int64_t growMs{0};
    std::int64_t buyPrice{0};
    std::int64_t sellPrice{0};
    std::int64_t yieldQty{0};
    std::int64_t unlockLevel{0};
    std::int64_t harvestXp{0};
};

// A tool or consumable kept in the item bag.
struct ItemDef {
    std::string id;
    std::string emoji;
    std::int64_t buyPrice{0};
    std::int64_t scrapPrice{0};
    std::int64_t unlockLevel{0};
    // An upgrade that must be owned before the item can be had at all.
    std::optional<std::string> requiresUpgrade{};
};

// Junk that sits on a plot until it is dug out or blasted.
struct ObstacleDef {
    std::string id;
    std::string emoji;
    std::int64_t clearCost{0};
    // 0 never comes out of an obstacle roll.
    std::int64_t spawnWeight{0};
};

// A soil type; a plot keeps its soil for life unless a blast turns it over.
struct SoilDef {
    std::string id;
    std::string emoji;
    std::int64_t weight{0};
    double growFactor{1.0};
    double yieldMult{1.0};
    double pestMult{1.0};
    // Share of a harsh weather's slowdown that this soil cancels, 0..1.
    double droughtResist{0.0};
};

// The living mood of a plot's soil.
struct SoilMoodDef {
    std::string id;
    std::string emoji;
    double growFactor{1.0};
    double yieldMult{1.0};
};

// The weather over the whole garden.
struct WeatherDef {
    std::string id;
    std::string emoji;
    double growMult{1.0};
    double pestChance{0.0};
    std::int64_t weight{0};
};

// One dish of the kitchen.
struct RecipeDef {
    std::string id;
    std::string emoji;
    std::int64_t unlockLevel{0};
    std::int64_t cookMs{0};
    // Crops taken from the stock when cooking starts, in the order they are listed.
    Bag needs{};
    std::int64_t basePrice{0};
    std::int64_t xp{0};
};

// One tier of a permanent upgrade. Effect fields that do not concern the upgrade stay 0.
struct UpgradeTierDef {
    std::int64_t tier{0};
    std::int64_t unlockLevel{0};
    std::int64_t price{0};
    std::int64_t reliabilityPct{0};
    std::int64_t forecastLen{0};
    std::int64_t cookSuccessPct{0};
    std::int64_t hiveGrowReducePct{0};
    std::int64_t hivePestReducePct{0};
};

// A permanent upgrade; its id is its key in the upgrade table.
struct UpgradeDef {
    std::string emoji;
    // Tier 1 first.
    std::vector<UpgradeTierDef> tiers{};
};

enum class ShopKind { plant, item };

// One listing of the shop: a seed or a tool.
struct ShopEntry {
    ShopKind kind{ShopKind::plant};
    std::string id;
    std::string emoji;
    std::int64_t price{0};
    // What a tool scraps for; seeds are never bought back here.
    std::optional<std::int64_t> sellPrice{};
    std::int64_t unlockLevel{0};
};

// An immutable id → record table that iterates in the order it was written.
// Putting an id twice keeps its first place and the later record.
template <typename Def>
class OrderedTable {
public:
    using Entry = std::pair<std::string, Def>;

    OrderedTable() = default;

    explicit OrderedTable(std::vector<Entry> entries)
    {
        for (auto& entry : entries) {
            put(std::move(entry.first), std::move(entry.second));
        }
    }

    // Keys every record by its own id.
    [[nodiscard]] static OrderedTable byId(std::vector<Def> defs)
    {
        OrderedTable table;
        for (auto& def : defs) {
            std::string id = def.id;
            table.put(std::move(id), std::move(def));
        }
        return table;
    }

    // The record under `id`, or nullptr when the table has none.
    [[nodiscard]] const Def* find(std::string_view id) const
    {
        const auto it = m_index.find(id);
        return it == m_index.end() ? nullptr : &m_entries[it->second].second;
    }

    [[nodiscard]] bool contains(std::string_view id) const { return m_index.find(id) != m_index.end(); }
    [[nodiscard]] std::size_t size() const { return m_entries.size(); }
    [[nodiscard]] bool empty() const { return m_entries.empty(); }
    [[nodiscard]] const std::vector<std::string>& ids() const { return m_ids; }
    [[nodiscard]] const std::vector<Entry>& entries() const { return m_entries; }
    [[nodiscard]] auto begin() const { return m_entries.cbegin(); }
    [[nodiscard]] auto end() const { return m_entries.cend(); }

private:
    void put(std::string id, Def def)
    {
        const auto it = m_index.find(id);
        if (it != m_index.end()) {
            m_entries[it->second].second = std::move(def);
            return;
        }
        m_index.emplace(id, m_entries.size());
        m_ids.push_back(id);
        m_entries.emplace_back(std::move(id), std::move(def));
    }

    std::vector<Entry> m_entries{};
    std::vector<std::string> m_ids{};
    std::map<std::string, std::size_t, std::less<>> m_index{};
};

} // namespace qm
