#pragma once

#include <utility>

namespace qm {

// Sets `field` and says whether it changed, so that only news is signalled.
template <typename T>
[[nodiscard]] bool assignChanged(T& field, T value)
{
    if (field == value) return false;
    field = std::move(value);
    return true;
}

} // namespace qm
