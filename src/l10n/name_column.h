#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Names set in a column of the log, which a monospace font draws one letter a
// cell: padded to the longest name shown, so the text after them lines up in
// every language, and never narrower than the column's usual width.

// Letters (code points) in UTF-8 text; a stray byte counts as one.
[[nodiscard]] std::size_t letterCount(std::string_view text);
// The text followed by spaces up to `width` letters (never cut).
[[nodiscard]] std::string paddedRight(std::string_view text, std::size_t width);
// The letters of the longest name, at least `least`.
[[nodiscard]] std::size_t columnWidth(const std::vector<std::string>& names, std::size_t least);

} // namespace qm
