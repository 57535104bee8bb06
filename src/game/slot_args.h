#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// A plot number typed by the player, turned into a field index.
struct SlotArg {
    // 0-based plot index; -1 when the argument was refused.
    std::int64_t index{-1};
    // The localised refusal, when there is one.
    std::optional<std::string> error{};
};

// "1".."max" → index 0..max-1; an empty word asks for a slot, anything else is invalid.
[[nodiscard]] SlotArg parseSlotArg(std::string_view raw, std::int64_t max);

// A whole number written in decimal with an optional sign; none for any other text
// or a value that does not fit.
[[nodiscard]] std::optional<std::int64_t> parseWholeNumber(std::string_view text);

// A short duration for the log and panels ("45s", "3m20s", "20m", "1h5m"), rounded up to
// the second; negative times read as 0s.
[[nodiscard]] std::string formatDur(double ms);

// A time that may run to days (an absence, a long wait): as formatDur up to a
// day, then in days and hours ("400d0h", not "9600h0m"); the minutes no longer
// matter then.
[[nodiscard]] std::string formatLongDur(double ms);

} // namespace qm
