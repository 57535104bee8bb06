#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

namespace qm::bench {

// CPU time the process has used so far, all its threads, user and system
// (utime + stime of /proc/<pid>/stat), in seconds.
[[nodiscard]] inline std::optional<double> cpuSeconds(pid_t pid)
{
    std::ifstream in{"/proc/" + std::to_string(pid) + "/stat"};
    std::string line;
    if (!std::getline(in, line)) return std::nullopt;
    // The command name may hold spaces and parentheses: fields count from the last ')'.
    const std::size_t end = line.rfind(')');
    if (end == std::string::npos) return std::nullopt;
    std::istringstream fields{line.substr(end + 1)};
    std::string field;
    // Fields 3..13 (state .. cmajflt), then utime and stime.
    for (int skip = 3; skip <= 13; ++skip) fields >> field;
    long long user = 0;
    long long system = 0;
    if (!(fields >> user >> system)) return std::nullopt;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Resident memory now (VmRSS of /proc/<pid>/status), in MiB.
[[nodiscard]] inline std::optional<double> residentMiB(pid_t pid)
{
    std::ifstream in{"/proc/" + std::to_string(pid) + "/status"};
    std::string key;
    while (in >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            if (in >> kib) return kib / 1024.0;
            return std::nullopt;
        }
        in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
    }
    return std::nullopt;
}

} // namespace qm::bench
