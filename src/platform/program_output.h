#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace qm {

// Runs `program` with `arguments` (no shell: each is passed as it is) and
// answers what it wrote to its standard output, when it exited 0 in time.
// Nothing when it cannot start, exits otherwise, writes more than `maxBytes`,
// outlives `timeoutMs` or a stop request: then it is killed and reaped, so a
// caller never waits past the limit and no child is left behind.
[[nodiscard]] std::optional<std::string> programOutput(const std::filesystem::path& program,
                                                       const std::vector<std::string>& arguments,
                                                       std::size_t maxBytes, std::int64_t timeoutMs,
                                                       std::stop_token stop = {});

// The running program's own file (its link resolved); empty when unknown.
[[nodiscard]] std::filesystem::path runningProgram();

} // namespace qm
