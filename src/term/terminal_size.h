#pragma once

#include <cstddef>
#include <optional>

namespace qm {

// The width of the terminal standard output is on, read afresh (it may have been
// resized); nothing when the output is no terminal.
[[nodiscard]] std::optional<std::size_t> terminalColumns();

} // namespace qm
