#pragma once

#include "l10n/help_line.h"

#include <cstdint>

namespace qm {

// The English help pages, one function per topic.
[[nodiscard]] HelpPage helpOverviewEn();
// Built from the farmer's progress: experience into the level, the level, top level reached, experience needed.
[[nodiscard]] HelpPage helpLevelEn(std::int64_t into, std::int64_t level, bool maxed, std::int64_t need);
[[nodiscard]] HelpPage helpBasicsEn();
[[nodiscard]] HelpPage helpGardenEn();
[[nodiscard]] HelpPage helpEconomyEn();
[[nodiscard]] HelpPage helpToolsEn();
[[nodiscard]] HelpPage helpKitchenEn();
[[nodiscard]] HelpPage helpSoilEn();
[[nodiscard]] HelpPage helpWeatherEn();
[[nodiscard]] HelpPage helpUpgradesEn();
[[nodiscard]] HelpPage helpStatsEn();
[[nodiscard]] HelpPage helpPestsEn();
[[nodiscard]] HelpPage helpCompanionsEn();
[[nodiscard]] HelpPage helpQuestsEn();
[[nodiscard]] HelpPage helpClicksEn();
[[nodiscard]] HelpPage helpKeysEn();
[[nodiscard]] HelpPage helpCommandsEn();

// Every fixed page by its topic name (all but the overview and the level page).
[[nodiscard]] const HelpPageMap& helpPagesEn();

} // namespace qm
