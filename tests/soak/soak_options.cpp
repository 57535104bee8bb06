/*
 * Reads the command line from left to right into options that start at their defaults, and stops
 * at the first mistake with a text saying what is wrong. A repeated option keeps its last value.
 */
#include "soak_options.h"

#include <charconv>
#include <string_view>

namespace qm::soak {

namespace {

// The whole text must be used up, so "60s" is refused, as is a number too big for the type.
// std::from_chars takes no leading space or plus sign, and no minus for an unsigned seed.
template <typename Number>
[[nodiscard]] std::optional<Number> wholeNumber(std::string_view text)
{
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

} // namespace

std::variant<SoakOptions, std::string> parseSoakOptions(int argc, char** argv)
{
    SoakOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name{argv[i]};
        if (name == "--no-memory-check") {
            options.checkMemory = false;
            continue;
        }
        if (name != "--seconds" && name != "--seed" && name != "--steps") return "unknown option " + std::string{name};
        // Checked before the index moves on, as argv ends in a null pointer.
        if (i + 1 >= argc) return std::string{name} + " needs a number";
        const std::string_view value{argv[++i]};
        if (name == "--seed") {
            const std::optional<std::uint64_t> seed = wholeNumber<std::uint64_t>(value);
            if (!seed) return "--seed needs a whole number, not " + std::string{value};
            options.seed = *seed;
            continue;
        }
        const std::optional<std::int64_t> count = wholeNumber<std::int64_t>(value);
        // Zero seconds would make soak() divide by a length of zero.
        if (!count || *count < 1) return std::string{name} + " needs a number above 0, not " + std::string{value};
        if (name == "--seconds") {
            options.seconds = *count;
        } else {
            options.steps = *count;
        }
    }
    return options;
}

} // namespace qm::soak
