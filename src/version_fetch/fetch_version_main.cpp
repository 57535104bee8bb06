// Asks the website for its version document and prints its "version". The
// game runs this short-lived program for its update check, so the TLS and HTTP
// libraries are never loaded into the window that stays open all day.
//
//   quillmoss-fetch-version URL TIMEOUT_MS
//
// Exit 0 when the answer is "200 OK" with a JSON object whose "version" is a
// text: printed as {"version":"…"} in plain ASCII, so nothing the website
// sends reaches a terminal or the game as it came. 1 for any failure; 2 for a
// wrong call.

#include "state/update_check.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* target)
{
    auto* body = static_cast<std::string*>(target);
    const std::size_t bytes = size * count;
    if (body->size() + bytes > qm::kMaxVersionBodyBytes) return 0; // aborts the transfer
    body->append(data, bytes);
    return bytes;
}

struct CurlDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct HeaderListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

bool fetch(const char* url, long timeoutMs, std::string& body)
{
    const std::unique_ptr<CURL, CurlDeleter> curl{curl_easy_init()};
    if (!curl) return false;
    const std::unique_ptr<curl_slist, HeaderListDeleter> headers{
        curl_slist_append(nullptr, "Accept: application/json")};

    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, url);
    curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // Only the website itself: no redirects to elsewhere, no other protocols.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &collectBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &body);

    if (curl_easy_perform(h) != CURLE_OK) return false;
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    return status == 200;
}

// The website's "version" alone, re-written by us; nothing when the body is not
// a JSON object holding a text there.
std::optional<std::string> versionDocument(const std::string& body)
{
    using Json = nlohmann::json;
    // Only the top level matters: anything nested is dropped as it opens, so
    // a deep body never becomes a deep document.
    const Json::parser_callback_t topLevelOnly = [](int depth, Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        return !(opens && depth > 0);
    };
    const Json doc = Json::parse(body, topLevelOnly, false);
    if (!doc.is_object()) return std::nullopt;
    const auto version = doc.find("version");
    if (version == doc.end() || !version->is_string()) return std::nullopt;
    return Json{{"version", *version}}.dump(-1, ' ', true, Json::error_handler_t::replace) + "\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) return 2;
    const std::string_view limit{argv[2]};
    long timeoutMs = 0;
    const auto [end, error] = std::from_chars(limit.data(), limit.data() + limit.size(), timeoutMs);
    if (error != std::errc{} || end != limit.data() + limit.size() || timeoutMs <= 0) return 2;

    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return 1;
    std::string body;
    const bool fetched = fetch(argv[1], timeoutMs, body);
    curl_global_cleanup();
    if (!fetched) return 1;
    const std::optional<std::string> document = versionDocument(body);
    if (!document) return 1;
    if (std::fwrite(document->data(), 1, document->size(), stdout) != document->size() || std::fflush(stdout) != 0) {
        return 1;
    }
    return 0;
}
