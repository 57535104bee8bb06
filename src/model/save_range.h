#pragma once

#include <algorithm>
#include <cstdint>

namespace qm {

// Every number a save holds lies within ±2^53, the integers a JSON number
// carries exactly, and the reader keeps what it reads inside that range. The
// game counts within it too, so a farm always reads back as it was played.
inline constexpr std::int64_t kLargestSaveNumber = std::int64_t{1} << 53;

[[nodiscard]] constexpr std::int64_t withinSaveRange(std::int64_t number)
{
    return std::clamp(number, -kLargestSaveNumber, kLargestSaveNumber);
}

// `value` + `amount`, stopping at the edges of the save range. Both may come
// from a hand-edited save, so neither is trusted to be inside it.
[[nodiscard]] constexpr std::int64_t addWithinSave(std::int64_t value, std::int64_t amount)
{
    const std::int64_t step = std::clamp(amount, -2 * kLargestSaveNumber, 2 * kLargestSaveNumber);
    return withinSaveRange(withinSaveRange(value) + step);
}

// One more of a counter the save keeps.
constexpr void countOne(std::int64_t& counter)
{
    counter = addWithinSave(counter, 1);
}

} // namespace qm
