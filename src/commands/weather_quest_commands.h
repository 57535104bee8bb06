#pragma once

#include "commands/command_router.h"

namespace qm {

// Reports of the sky and of the farmer's quest.

// "weather": the current weather and when it turns. Saves nothing.
void cmdWeather(CommandRouter& router, CommandArgs args);
// "forecast": the weather calendar's outlook, or where to buy the calendar.
void cmdForecast(CommandRouter& router, CommandArgs args);
// "quest": the active quest or the wait for the next; saves, because asking
// may roll the next quest.
void cmdQuest(CommandRouter& router, CommandArgs args);

} // namespace qm
