/*
 * Keeps the entries in a vector and each id's index in a hash map. Lookups use that index
 * unchecked, so every change must update both.
 */
#include "model/bag.h"

namespace qm {

Bag::Bag(std::initializer_list<Entry> entries)
{
    // An id listed twice keeps its first place and takes its last count.
    for (const auto& [id, count] : entries) set(id, count);
}

bool Bag::contains(std::string_view id) const
{
    return m_places.contains(id);
}

std::int64_t Bag::get(std::string_view id) const
{
    const auto found = m_places.find(id);
    return found == m_places.end() ? 0 : m_entries[found->second].second;
}

void Bag::set(std::string_view id, std::int64_t count)
{
    if (const auto found = m_places.find(id); found != m_places.end()) {
        // A count of zero is stored like any other, so contains stays true until erase.
        m_entries[found->second].second = count;
        return;
    }
    // The size before the append is the new entry's index.
    m_places.emplace(std::string{id}, m_entries.size());
    m_entries.emplace_back(id, count);
}

bool Bag::erase(std::string_view id)
{
    const auto found = m_places.find(id);
    if (found == m_places.end()) return false;
    const std::size_t at = found->second;
    m_places.erase(found);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(at));
    // Every entry behind it moved up one place.
    for (std::size_t i = at; i < m_entries.size(); ++i) m_places.find(m_entries[i].first)->second = i;
    return true;
}

void Bag::clear()
{
    m_entries.clear();
    m_places.clear();
}

} // namespace qm
