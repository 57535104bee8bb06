#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qm {

// Columns the text takes on screen, read in the locale's encoding (a stray byte
// counts as one); an emoji joined to others (👩‍🍳) takes two, as terminals draw it.
[[nodiscard]] std::size_t displayWidth(std::string_view text);

// The text followed by spaces up to `columns` on screen (never cut).
[[nodiscard]] std::string paddedTo(std::string_view text, std::size_t columns);

} // namespace qm
