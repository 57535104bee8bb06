#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>

namespace qm {

// "--export FILE [--force]" and "--import FILE", as both programs take them.
// When `args` (the words after the program's name) hold one of the two, the
// copy is made with the save in the support directory, its one line is
// printed (to `out` when done, to `err` when refused, in the system's
// language) and the exit code is answered; otherwise nothing is done.
[[nodiscard]] std::optional<int> runSaveTransferOption(std::span<const std::string_view> args,
                                                       std::string_view platformLanguage, std::ostream& out,
                                                       std::ostream& err);

} // namespace qm
