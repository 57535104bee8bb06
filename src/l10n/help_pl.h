#pragma once

#include "l10n/help_line.h"

#include <cstdint>

namespace qm {

// The Polish help pages, one function per topic.
[[nodiscard]] HelpPage helpOverviewPl();
// Built from the farmer's progress: experience into the level, the level, top level reached, experience needed.
[[nodiscard]] HelpPage helpLevelPl(std::int64_t into, std::int64_t level, bool maxed, std::int64_t need);
[[nodiscard]] HelpPage helpBasicsPl();
[[nodiscard]] HelpPage helpGardenPl();
[[nodiscard]] HelpPage helpEconomyPl();
[[nodiscard]] HelpPage helpToolsPl();
[[nodiscard]] HelpPage helpKitchenPl();
[[nodiscard]] HelpPage helpSoilPl();
[[nodiscard]] HelpPage helpWeatherPl();
[[nodiscard]] HelpPage helpUpgradesPl();
[[nodiscard]] HelpPage helpStatsPl();
[[nodiscard]] HelpPage helpPestsPl();
[[nodiscard]] HelpPage helpCompanionsPl();
[[nodiscard]] HelpPage helpQuestsPl();
[[nodiscard]] HelpPage helpClicksPl();
[[nodiscard]] HelpPage helpKeysPl();
[[nodiscard]] HelpPage helpCommandsPl();

// Every fixed page by its topic name (all but the overview and the level page).
[[nodiscard]] const HelpPageMap& helpPagesPl();

} // namespace qm
