#include "commands/command_context.h"

#include "l10n/l10n.h"

#include <utility>

namespace qm {

namespace {

bool awaitOutcome(std::future<bool> pending)
{
    if (!pending.valid()) return false;
    return pending.get();
}

} // namespace

CommandContext::CommandContext(GameState state_, const Clock& clock)
    : state{std::move(state_)}
    , m_clock{&clock}
{
}

const Clock& CommandContext::defaultClock()
{
    static const SystemClock clock;
    return clock;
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

bool CommandContext::isAllowedUiScale(std::int64_t percent)
{
    return percent == 100 || percent == 125 || percent == 150 || percent == 175;
}

UiScaleResult CommandContext::setUiScale(std::int64_t percent)
{
    if (!isAllowedUiScale(percent)) return {L10n::m()("zoom_bad"), false};
    uiScale = percent;
    if (onScale) onScale(percent);
    return {std::nullopt, true};
}

} // namespace qm
