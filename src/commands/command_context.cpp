/*
 * Holds what the commands share and reaches storage and display through optional hooks. save and
 * wipe wait on the future their hook returns, while refresh starts a save and goes on to redraw.
 * Zoom values come from one ascending table, and setUiScale lowers the chosen one to fit the
 * screen.
 */
#include "commands/command_context.h"

#include "l10n/l10n.h"
#include "platform/channel_desktop_shell.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qm {

namespace {

// Calling get() on a future without shared state is undefined, so such a future counts as failure.
// An exception stored in the future reaches the caller.
bool awaitOutcome(std::future<bool> pending)
{
    if (!pending.valid()) return false;
    return pending.get();
}

} // namespace

CommandContext::CommandContext(GameState state_, const Clock& clock, Random& random)
    : state{std::move(state_)}
    , m_clock{&clock}
    , m_random{&random}
{
}

const Clock& CommandContext::defaultClock()
{
    static const SystemClock clock;
    return clock;
}

Random& CommandContext::defaultRandom()
{
    // One per thread: a generator is not shared across threads.
    thread_local SystemRandom random;
    return random;
}

bool CommandContext::save()
{
    return onSave ? awaitOutcome(onSave(state)) : false;
}

bool CommandContext::wipe()
{
    return onWipe ? awaitOutcome(onWipe()) : false;
}

void CommandContext::refresh()
{
    // The save runs on the writer; nobody waits for it here.
    if (onSave) static_cast<void>(onSave(state));
    if (onRefresh) onRefresh();
}

namespace {

// Must stay ascending: both zoom searches below stop at the first entry that is too large.
constexpr std::array<std::int64_t, 4> kUiScales{100, 125, 150, 175};

} // namespace

bool CommandContext::isAllowedUiScale(std::int64_t percent)
{
    return std::find(kUiScales.begin(), kUiScales.end(), percent) != kUiScales.end();
}

std::int64_t CommandContext::steppedUiScale(std::int64_t percent, int steps)
{
    // From an unknown percent, steps count from the nearest allowed one below.
    std::size_t at = 0;
    while (at + 1 < kUiScales.size() && kUiScales[at + 1] <= percent) ++at;
    const auto last = static_cast<std::int64_t>(kUiScales.size()) - 1;
    // From 130, `at` is 1 (125), so one step up gives 150. Steps past either end stay at 100 or
    // 175.
    return kUiScales[static_cast<std::size_t>(std::clamp(static_cast<std::int64_t>(at) + steps, std::int64_t{0}, last))];
}

std::int64_t CommandContext::fittingUiScale(std::int64_t percent, const std::optional<ScreenRoom>& room)
{
    if (!room) return percent;
    std::int64_t fitting = kUiScales.front();
    for (const std::int64_t scale : kUiScales) {
        if (scale > percent) break;
        const OverlaySize size = overlaySizeFor(true, scale);
        if (size.width <= room->width && size.height <= room->height) fitting = scale;
    }
    return fitting;
}

UiScaleResult CommandContext::setUiScale(std::int64_t percent)
{
    // A refusal leaves the current zoom alone and does not call onScale.
    if (!isAllowedUiScale(percent)) return {L10n::m()("zoom_bad"), false, uiScale};
    uiScale = fittingUiScale(percent, screenRoom);
    if (onScale) onScale(uiScale);
    return {std::nullopt, true, uiScale};
}

} // namespace qm
