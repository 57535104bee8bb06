#include "model/bag.h"

#include <algorithm>

namespace qm {

Bag::Bag(std::initializer_list<Entry> entries)
{
    for (const auto& [id, count] : entries) set(id, count);
}

bool Bag::contains(std::string_view id) const
{
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == id; });
}

std::int64_t Bag::get(std::string_view id) const
{
    for (const auto& [key, count] : m_entries) {
        if (key == id) return count;
    }
    return 0;
}

void Bag::set(std::string_view id, std::int64_t count)
{
    for (auto& [key, value] : m_entries) {
        if (key == id) {
            value = count;
            return;
        }
    }
    m_entries.emplace_back(std::string{id}, count);
}

bool Bag::erase(std::string_view id)
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.first == id; });
    if (it == m_entries.end()) return false;
    m_entries.erase(it);
    return true;
}

} // namespace qm
