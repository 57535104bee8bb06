#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qm {

// An insertion-ordered map from id to count. The save file keeps the order in
// which entries first appeared, and removing an emptied entry keeps the rest
// in place. A bag read from a big save may hold many thousands of ids, so each
// id's place is hashed beside the entries: looking up and setting cost the
// same in any bag; only erasing walks the entries behind the one it removes.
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
    void clear();

    // The places follow from the entries, so the entries alone decide.
    bool operator==(const Bag& other) const { return m_entries == other.m_entries; }

private:
    // Hashes an id held as text or as a view alike, so no lookup copies it.
    struct IdHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const noexcept { return std::hash<std::string_view>{}(id); }
    };

    std::vector<Entry> m_entries{};
    // Where each id sits in m_entries.
    std::unordered_map<std::string, std::size_t, IdHash, std::equal_to<>> m_places{};
};

} // namespace qm
