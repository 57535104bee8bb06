#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

// An insertion-ordered map from id to count. The save file keeps the order in
// which entries first appeared, and removing an emptied entry keeps the rest
// in place, so a plain vector of pairs is all we need for these small bags.
class Bag {
public:
    using Entry = std::pair<std::string, std::int64_t>;

    Bag() = default;
    Bag(std::initializer_list<Entry> entries);

    [[nodiscard]] bool contains(std::string_view id) const;
    // The stored count, or 0 when the id has no entry.
    [[nodiscard]] std::int64_t get(std::string_view id) const;
    // Sets the count; a new id is appended at the end.
    void set(std::string_view id, std::int64_t count);
    // Removes the entry; the others keep their order. Returns whether it existed.
    bool erase(std::string_view id);

    [[nodiscard]] bool empty() const { return m_entries.empty(); }
    [[nodiscard]] std::size_t size() const { return m_entries.size(); }
    [[nodiscard]] auto begin() const { return m_entries.begin(); }
    [[nodiscard]] auto end() const { return m_entries.end(); }
    [[nodiscard]] const std::vector<Entry>& entries() const { return m_entries; }
    void clear() { m_entries.clear(); }

    bool operator==(const Bag&) const = default;

private:
    std::vector<Entry> m_entries{};
};

} // namespace qm
