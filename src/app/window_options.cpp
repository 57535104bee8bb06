/*
 * Turns the window program's arguments into window options. The shared reader parses them against
 * the table here and prints any answers; its exit code is passed on, and the options it found are
 * sorted by word.
 */
#include "app/window_options.h"

#include "platform/platform_language.h"
#include "state/program_options.h"

#include <array>
#include <iostream>

namespace qm {

namespace {

constexpr std::string_view kToggle = "--toggle";
constexpr std::string_view kGrab = "--grab";
constexpr std::string_view kGrabTyping = "--grab-typing";

constexpr std::array kWindowOwnOptions{OwnOption{kToggle, false}, OwnOption{kGrab, true}, OwnOption{kGrabTyping, true}};
constexpr ProgramOptions kWindowOptions{"quillmoss", "window_usage", kWindowOwnOptions};

} // namespace

WindowCommandLine readWindowCommandLine(std::span<const std::string_view> args)
{
    const OptionsRead read = readProgramOptions(args, kWindowOptions, platformLanguage(), std::cout, std::cerr);
    WindowCommandLine line{read.exitCode, {}};
    for (const GivenOption& given : read.own) {
        if (given.word == kToggle) {
            line.window.toggle = true;
        } else if (given.word == kGrab) {
            line.window.grab = std::string{given.value};
        } else {
            // The table lists three words, so what is left is --grab-typing; a fourth option would
            // need its own branch.
            line.window.grabTyping.emplace_back(given.value);
        }
    }
    return line;
}

} // namespace qm
