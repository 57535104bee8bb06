#include "state/update_check.h"

#include "config/build_settings.h"
#include "l10n/text_case.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <memory>

namespace qm {

namespace {

// The answer we read is a few bytes; anything much bigger is not ours.
constexpr std::size_t kMaxBody = 64 * 1024;

std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* target)
{
    auto* body = static_cast<std::string*>(target);
    const std::size_t bytes = size * count;
    if (body->size() + bytes > kMaxBody) return 0; // aborts the transfer
    body->append(data, bytes);
    return bytes;
}

// curl asks this often while it waits; a non-zero answer aborts the transfer.
int abortWhenStopped(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

std::int64_t partValue(std::string_view part)
{
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc{} || end != part.data() + part.size()) return 0;
    return value;
}

} // namespace

std::optional<std::string> fetchNewerVersion(std::string_view websiteUrl, std::int64_t timeoutMs,
                                             std::stop_token stop)
{
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!initialised) return std::nullopt;

    const std::unique_ptr<CURL, CurlDeleter> curl{curl_easy_init()};
    if (!curl) return std::nullopt;
    const std::string url = std::string{websiteUrl} + "/version.json";
    const std::unique_ptr<curl_slist, HeaderListDeleter> headers{
        curl_slist_append(nullptr, "Accept: application/json")};
    std::string body;

    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs));
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // Only the website itself: no redirects to elsewhere, no other protocols.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &collectBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &abortWhenStopped);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &stop);

    if (curl_easy_perform(h) != CURLE_OK) return std::nullopt;
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (status != 200) return std::nullopt;

    std::optional<std::string> version = parseRemoteVersion(body);
    if (version && compareVersions(*version, kGameVersion) > 0) return version;
    return std::nullopt;
}

std::optional<std::string> parseRemoteVersion(std::string_view body)
{
    const auto doc = nlohmann::json::parse(body, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    const auto it = doc.find("version");
    if (it == doc.end() || !it->is_string()) return std::nullopt;
    const std::string_view text = trimmed(it->get_ref<const std::string&>());
    if (text.empty()) return std::nullopt;
    return std::string{text};
}

std::vector<std::int64_t> versionParts(std::string_view text)
{
    text = trimmed(text);
    if (!text.empty() && (text.front() == 'v' || text.front() == 'V')) text.remove_prefix(1);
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
        const std::int64_t x = i < a.size() ? a[i] : 0;
        const std::int64_t y = i < b.size() ? b[i] : 0;
        if (x != y) return x > y ? 1 : -1;
    }
    return 0;
}

} // namespace qm
