#pragma once

#include "app/app_export.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// What the window program's command line asks of its window.
struct WindowOptions {
    // "--toggle": hide the running window, or show it again.
    bool toggle{false};
    // "--grab FILE": once drawn, the window's picture is written there and the game ends.
    std::optional<std::string> grab{};
    // "--grab-typing LINE", as often as given: typed into the game, in order, before the picture.
    std::vector<std::string> grabTyping{};
};

struct WindowCommandLine {
    // Set when the words were answered without a window ("--help", "--version",
    // copying the save, a refusal): the program ends with this code.
    std::optional<int> exitCode{};
    WindowOptions window{};
};

// Reads `args` (the words after the program's name) before any display is
// opened, answering and printing what needs no window.
[[nodiscard]] QM_APP_EXPORT WindowCommandLine readWindowCommandLine(std::span<const std::string_view> args);

} // namespace qm
