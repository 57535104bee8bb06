#pragma once

#include "commands/command_router.h"

#include <optional>
#include <string>
#include <string_view>

namespace qm {

// Tab in the command field: completes a verb, a dish to cook, a zoom value, a
// language, a help topic or something to sell. One match answers the completed
// line; several are listed in the log as one "dim" line and nothing is answered.
[[nodiscard]] std::optional<std::string> autocomplete(CommandRouter& router, std::string_view text);

} // namespace qm
