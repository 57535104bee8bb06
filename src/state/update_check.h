#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// How long the check may take before it gives up.
inline constexpr std::int64_t kUpdateCheckLimitMs = 6000;

// The version document is a few bytes; anything much bigger is not ours.
inline constexpr std::size_t kMaxVersionBodyBytes = 64 * 1024;

// Asks the website's "/version.json" whether a newer version than ours exists,
// through the fetcher program (quillmoss-fetch-version), so the network and TLS
// libraries never live in the game's own process. Blocking: run it off the UI
// thread. Every failure answers nothing, and so does a stop request, which ends
// the fetcher at once so quitting never waits.
[[nodiscard]] std::optional<std::string> fetchNewerVersion(const std::filesystem::path& fetcher,
                                                           std::string_view websiteUrl,
                                                           std::int64_t timeoutMs = kUpdateCheckLimitMs,
                                                           std::stop_token stop = {});

// Where the fetcher is installed beside the running program ("bin/quillmoss"
// → "libexec/quillmoss/quillmoss-fetch-version"; the build tree has the same layout).
[[nodiscard]] std::filesystem::path installedVersionFetcher();

// The longest version text taken from the website.
inline constexpr std::size_t kLongestRemoteVersion = 32;

// The trimmed "version" text of a JSON object body, when it is a version
// ("1.2.0", "v1.2.0-beta", "1.2.0+build.7": numbers and dots, an optional
// "v" before and a tag of letters, digits, dots and dashes after, at most
// kLongestRemoteVersion bytes); nothing for anything else. It is shown in the
// log, so nothing but these few plain characters may come through.
[[nodiscard]] std::optional<std::string> parseRemoteVersion(std::string_view body);

// "v1.2.0-beta" → 1, 2, 0: a part that is no number counts as 0.
[[nodiscard]] std::vector<std::int64_t> versionParts(std::string_view text);

// 1 when `remote` is newer than `current`, −1 when older, 0 when the same.
[[nodiscard]] int compareVersions(std::string_view remote, std::string_view current);

} // namespace qm
