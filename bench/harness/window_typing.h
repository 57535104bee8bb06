#pragma once

#include <sys/types.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace qm::bench {

// Types each line into a window program (focused by its process id) on that
// X display with xdotool and presses Return. False when a step failed.
[[nodiscard]] inline bool typeInto(const std::string& display, pid_t pid, const std::vector<std::string>& lines)
{
    const std::string xdotool = "DISPLAY=" + display + " xdotool ";
    const std::string focus = xdotool + "search --sync --onlyvisible --pid " + std::to_string(pid) + " windowfocus";
    if (std::system((focus + " >/dev/null 2>&1").c_str()) != 0) return false;
    for (const std::string& line : lines) {
        const std::string command = xdotool + "type --delay 5 '" + line + "' && " + xdotool + "key Return";
        if (std::system(command.c_str()) != 0) return false;
    }
    return true;
}

} // namespace qm::bench
