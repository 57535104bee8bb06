#pragma once

#include <string>
#include <string_view>

namespace qm {

// Trims ASCII white space from both ends.
[[nodiscard]] std::string_view trimmed(std::string_view text);
// Lower-cases ASCII letters and the Polish capitals, so "JĘZYK" reads "język".
[[nodiscard]] std::string lowered(std::string_view text);
// Upper-cases ASCII letters and the Polish small letters (section titles in capitals).
[[nodiscard]] std::string uppered(std::string_view text);

} // namespace qm
