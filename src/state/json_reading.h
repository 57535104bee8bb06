#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace qm {

// No save is more than a handful of levels deep; anything much deeper is
// refused before it is ever copied or printed, both of which recurse.
inline constexpr int kMaxJsonDepth = 64;

// `text` decoded as JSON; nothing when it is not JSON or nests arrays and
// objects more than kMaxJsonDepth deep. Keys keep the text's order; a repeated
// key keeps its first place and its last value. No key is looked for among the
// ones read before it, so a big bag never costs the square of its size.
[[nodiscard]] std::optional<nlohmann::ordered_json> parseJsonWithinDepth(std::string_view text);

} // namespace qm
