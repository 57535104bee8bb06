#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

namespace qm {

// An option of one program's own, beside those both programs answer.
struct OwnOption {
    std::string_view word{};
    // The next word is its value (a file name, a line).
    bool takesValue{false};
};

// How a program names itself and its options.
struct ProgramOptions {
    // As it names itself in a refusal ("quillmoss-term").
    std::string_view program{};
    // The catalog key of its usage page.
    std::string_view usageKey{};
    std::span<const OwnOption> own{};
};

// An own option as given, with its value ("" for one that takes none).
struct GivenOption {
    std::string_view word{};
    std::string_view value{};

    bool operator==(const GivenOption&) const = default;
};

struct OptionsRead {
    // Set when the words were answered here: the program ends with this code.
    std::optional<int> exitCode{};
    // Otherwise the program's own options, in the order given.
    std::vector<GivenOption> own{};
};

// The words after a program's name, as both programs read them, in the
// system's language (no save is open yet): "--help" or "--version" alone is
// answered on `out`; "--export"/"--import" copy the save; a word that is not
// an option of the program, an own option without its value, or "--help" or
// "--version" among other words is refused on `err` with the usage, exit 1.
// What is left are the program's own options, for it to carry out.
[[nodiscard]] OptionsRead readProgramOptions(std::span<const std::string_view> args, const ProgramOptions& program,
                                             std::string_view platformLanguage, std::ostream& out, std::ostream& err);

} // namespace qm
