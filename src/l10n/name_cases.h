#pragma once

#include <string>
#include <string_view>

namespace qm {

// A crop's name as the object of a verb, in the current language ("Zbierz Trawę 8×",
// "posadzono 🌱 Trawę"). Only Polish changes a name there: the feminine names in -a.
[[nodiscard]] std::string plantNameAccusative(std::string_view id);

} // namespace qm
