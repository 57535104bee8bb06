#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace qm::soak {

// How long and with which dice the soak plays.
struct SoakOptions {
    // Wall-clock seconds of play.
    std::int64_t seconds{60};
    std::uint64_t seed{1};
    // Stops after this many steps even before the time is up: a failing step
    // replays exactly with its seed and its step number.
    std::optional<std::int64_t> steps{};
    // Under AddressSanitizer the resident size is the sanitizer's quarantine
    // and shadow memory, not the game's: the sanitizer build turns this off.
    bool checkMemory{true};
};

// The options, or why the command line is wrong.
[[nodiscard]] std::variant<SoakOptions, std::string> parseSoakOptions(int argc, char** argv);

inline constexpr const char* kSoakUsage =
    "usage: quillmoss_soak [--seconds N] [--seed N] [--steps N] [--no-memory-check]";

} // namespace qm::soak
