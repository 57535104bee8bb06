#include "game/slot_args.h"

#include <cmath>
#include <limits>

#include "l10n/l10n.h"

namespace qm {

SlotArg parseSlotArg(std::string_view raw, std::int64_t max)
{
    if (raw.empty()) {
        return SlotArg{-1, L10n::m()("slot_required", {{"max", max}})};
    }
    const auto number = parseWholeNumber(raw);
    if (number && *number >= 1 && *number <= max) {
        return SlotArg{*number - 1, std::nullopt};
    }
    return SlotArg{-1, L10n::m()("slot_invalid", {{"raw", raw}})};
}

std::optional<std::int64_t> parseWholeNumber(std::string_view text)
{
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Accumulate on the negative side so the smallest value still fits.
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const std::int64_t digit = c - '0';
        if (value < (lowest + digit) / 10) {
            return std::nullopt;
        }
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == lowest) {
            return std::nullopt;
        }
        value = -value;
    }
    return value;
}

std::string formatDur(double ms)
{
    // Anything beyond a few thousand years is a broken timestamp; keep the cast defined.
    constexpr double longest = 1e15;
    double seconds = std::ceil(ms / 1000.0);
    if (!(seconds > 0.0)) {
        seconds = 0.0;
    }
    const auto s = static_cast<std::int64_t>(std::fmin(seconds, longest));
    const GameMessages& m = L10n::m();
    if (s < 60) {
        return m("dur_sec", {{"s", s}});
    }
    const std::int64_t minutes = s / 60;
    const std::int64_t rest = s % 60;
    if (minutes < 60) {
        return rest != 0 ? m("dur_min_sec", {{"m", minutes}, {"s", rest}}) : m("dur_min", {{"m", minutes}});
    }
    return m("dur_hour_min", {{"h", minutes / 60}, {"m", minutes % 60}});
}

std::string formatLongDur(double ms)
{
    constexpr double daySeconds = 24.0 * 60 * 60;
    // Beyond a few thousand years the save's clock is broken; keep the cast defined.
    constexpr double longest = 1e15;
    // Rounded up to the second as every time is, so a moment short of a day reads as a day.
    const double seconds = std::ceil(ms / 1000.0);
    if (!(seconds >= daySeconds)) return formatDur(ms);
    const auto hours = static_cast<std::int64_t>(std::fmin(seconds, longest) / (60 * 60));
    return L10n::m()("dur_day_hour", {{"d", hours / 24}, {"h", hours % 24}});
}

} // namespace qm
