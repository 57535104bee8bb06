#pragma once

#include <string>
#include <string_view>

namespace qm {

// The help topic a word asks for, the same in both languages. The word is trimmed
// and lower-cased; no word means the overview, an unknown word is its own topic.
[[nodiscard]] std::string resolveHelpTopic(std::string_view word);

} // namespace qm
