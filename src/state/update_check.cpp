/*
 * Finds out whether the website offers a higher version than kGameVersion. A separate fetcher
 * program gets the JSON body, whose version text must pass a strict shape check before its numbers
 * are compared part by part. A failed fetch or an unusable body gives the same empty answer as
 * being up to date. Nothing is kept between calls.
 */
#include "state/update_check.h"

#include "config/build_settings.h"
#include "l10n/text_case.h"

#include "platform/program_output.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <utility>

namespace qm {

namespace {

// The fetcher's own start and exit, on top of the transfer's limit it is given.
constexpr std::int64_t kFetcherStartMs = 1000;

std::int64_t partValue(std::string_view part)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The whole part must read as a number: "12x" stops early and an empty or overflowing part
    // sets an error, and each gives 0.
    if (error != std::errc{} || end != part.data() + part.size()) return 0;
    return value;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isTagCharacter(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.' || c == '-' || c == '+';
}

// "v1.2.0-beta": numbers joined by dots, then an optional tag after "-" or "+".
bool looksLikeVersion(std::string_view text)
{
    if (text.empty() || text.size() > kLongestRemoteVersion) return false;
    if (text.front() == 'v' || text.front() == 'V') text.remove_prefix(1);
    // For "1.2.0-beta" tag is 5, leaving "1.2.0" as numbers and "beta" to check below; without a
    // tag, npos makes substr take everything.
    const std::size_t tag = text.find_first_of("-+");
    const std::string_view numbers = text.substr(0, tag);
    // With the double dot test below, digits at both ends mean that no part is empty.
    if (numbers.empty() || !isDigit(numbers.front()) || !isDigit(numbers.back())) return false;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const bool dotAfterDot = numbers[i] == '.' && i > 0 && numbers[i - 1] == '.';
        if ((!isDigit(numbers[i]) && numbers[i] != '.') || dotAfterDot) return false;
    }
    if (tag == std::string_view::npos) return true;
    const std::string_view rest = text.substr(tag + 1);
    return !rest.empty() && std::all_of(rest.begin(), rest.end(), isTagCharacter);
}

} // namespace

std::optional<std::string> fetchNewerVersion(const std::filesystem::path& fetcher, std::string_view websiteUrl,
                                             std::int64_t timeoutMs, std::stop_token stop)
{
    if (fetcher.empty() || timeoutMs <= 0) return std::nullopt;
    // The outer limit exceeds the one the fetcher is given, 7000 ms against the default 6000, so
    // the fetcher can give up by itself first.
    const std::optional<std::string> body =
        programOutput(fetcher, {std::string{websiteUrl} + "/version.json", std::to_string(timeoutMs)},
                      kMaxVersionBodyBytes, timeoutMs + kFetcherStartMs, std::move(stop));
    if (!body) return std::nullopt;
    std::optional<std::string> version = parseRemoteVersion(*body);
    if (version && compareVersions(*version, kGameVersion) > 0) return version;
    return std::nullopt;
}

std::filesystem::path installedVersionFetcher()
{
    const std::filesystem::path program = runningProgram();
    if (program.empty()) return {};
    return (program.parent_path() / kVersionFetcherFromPrograms).lexically_normal();
}

std::optional<std::string> parseRemoteVersion(std::string_view body)
{
    // With exceptions off, malformed JSON yields a discarded value, which is_object() turns away.
    const auto doc = nlohmann::json::parse(body, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    const auto it = doc.find("version");
    if (it == doc.end() || !it->is_string()) return std::nullopt;
    const std::string_view text = trimmed(it->get_ref<const std::string&>());
    if (!looksLikeVersion(text)) return std::nullopt;
    // Copied because text views into doc, which ends with this function.
    return std::string{text};
}

std::vector<std::int64_t> versionParts(std::string_view text)
{
    text = trimmed(text);
    if (!text.empty() && (text.front() == 'v' || text.front() == 'V')) text.remove_prefix(1);
    // Cut before splitting, so the dot in "1.2.0-beta.3" adds no part and a beta compares equal to
    // its release.
    text = text.substr(0, text.find_first_of("-+"));
    std::vector<std::int64_t> parts;
    while (true) {
        const auto dot = text.find('.');
        parts.push_back(partValue(text.substr(0, dot)));
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    return parts;
}

int compareVersions(std::string_view remote, std::string_view current)
{
    const std::vector<std::int64_t> a = versionParts(remote);
    const std::vector<std::int64_t> b = versionParts(current);
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Missing parts count as 0, so "1.2" equals "1.2.0"; parts compare as numbers, so 1.10
        // beats 1.9.
        const std::int64_t x = i < a.size() ? a[i] : 0;
        const std::int64_t y = i < b.size() ? b[i] : 0;
        if (x != y) return x > y ? 1 : -1;
    }
    return 0;
}

} // namespace qm
