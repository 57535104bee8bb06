#pragma once

#include <filesystem>
#include <string>

#include "support/term_process.h"

namespace qm::bench {

// Plays `commands` in the terminal edition on the save under `home`, so a
// window started afterwards finds the garden they leave. True when the program
// ended well and planted something.
[[nodiscard]] inline bool plantWithTerminal(const std::filesystem::path& home, const std::string& commands)
{
    qm::test::TermProcess term{home, {}};
    term.write(commands);
    term.closeInput();
    return term.finish() == 0 && term.out().find("planted") != std::string::npos;
}

} // namespace qm::bench
