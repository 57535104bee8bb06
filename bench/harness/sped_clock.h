#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace qm::bench {

// What a program started by a benchmark is given so its clocks, the wall's
// and the steady one alike, run `speed` times as fast from its start: Debian's
// libfaketime (package faketime), preloaded. The game's world clock beats
// `speed` times a second and every time the game reads is sped up the same.
// Empty when the library is not installed.
[[nodiscard]] inline std::vector<std::pair<std::string, std::string>> spedClock(int speed)
{
    const std::filesystem::path library{QM_FAKETIME_LIBRARY};
    std::error_code error;
    if (library.empty() || !std::filesystem::exists(library, error)) return {};
    return {{"LD_PRELOAD", library.string()}, {"FAKETIME", "+0 x" + std::to_string(speed)}};
}

} // namespace qm::bench
