#pragma once

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// How long the check may take before it gives up.
inline constexpr std::int64_t kUpdateCheckLimitMs = 6000;

// Asks the website's "/version.json" whether a newer version than ours exists.
// Blocking: run it off the UI thread. Every failure answers nothing, and so
// does a stop request, which ends the transfer early so quitting never waits.
[[nodiscard]] std::optional<std::string> fetchNewerVersion(std::string_view websiteUrl,
                                                           std::int64_t timeoutMs = kUpdateCheckLimitMs,
                                                           std::stop_token stop = {});

// The trimmed "version" text of a JSON object body; nothing for anything else.
[[nodiscard]] std::optional<std::string> parseRemoteVersion(std::string_view body);

// "v1.2.0-beta" → 1, 2, 0: a part that is no number counts as 0.
[[nodiscard]] std::vector<std::int64_t> versionParts(std::string_view text);

// 1 when `remote` is newer than `current`, −1 when older, 0 when the same.
[[nodiscard]] int compareVersions(std::string_view remote, std::string_view current);

} // namespace qm
