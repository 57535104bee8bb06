/*
 * Checks the search for a newer version at two levels: the functions that split, compare and
 * extract version text, and the real fetcher program run against a web server on this machine.
 * fetchNewerVersion runs the fetcher under a time limit and gives either a version newer than ours
 * or nothing. An error status, a bad body, silence, a stop and a missing fetcher come out alike,
 * as nothing.
 */
#include "state/update_check.h"
#include "config/build_settings.h"
#include "platform/program_output.h"
#include "support/loopback_http_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "test_paths.h"

namespace qm {
namespace {

using testing::LoopbackHttpServer;

const std::filesystem::path kFetcher{QM_FETCHER_BINARY};

TEST(UpdateCheck, VersionParts)
{
    // One leading v or V is dropped, so vv1 has no number left. The suffix from + on adds no part,
    // even with a dot in it. A part without digits counts as 0, and an empty text still gives one
    // part.
    const std::pair<const char*, std::vector<std::int64_t>> cases[] = {
        {"1.1.0", {1, 1, 0}},     {" v1.2.0-beta ", {1, 2, 0}}, {"V2", {2}},        {"1.x.3", {1, 0, 3}},
        {"1.1.0+build.7", {1, 1, 0}}, {"", {0}},               {"1..2", {1, 0, 2}}, {"vv1", {0}},
    };
    for (const auto& [text, parts] : cases) EXPECT_EQ(versionParts(text), parts) << text;
}

TEST(UpdateCheck, CompareVersions_AgainstOurs)
{
    const std::pair<const char*, int> cases[] = {
        {"1.1", 0},     {"1.1.0", 0},   {"v1.0.9", -1}, {"1.1.1", 1}, {"v1.2.0-beta", 1},
        {"1.1.0.1", 1}, {"2", 1},       {"0.9.99", -1}, {"garbage", -1},
    };
    for (const auto& [remote, expected] : cases) EXPECT_EQ(compareVersions(remote, "1.1.0"), expected) << remote;
}

TEST(UpdateCheck, ParseRemoteVersion)
{
    // The longest text accepted here has 32 characters, 20 digits and .1.2.3.4.5.6; the one ending
    // in .67 has 33 and is refused. One literal is split before 2J because the 2 would otherwise
    // be read as part of the hex escape.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {R"({"version": " 1.2.0 "})", "1.2.0"},
        {R"({"version": ""})", std::nullopt},
        {R"({"version": "   "})", std::nullopt},
        {R"({"version": 2})", std::nullopt},
        {R"(["1.2.0"])", std::nullopt},
        {"not json", std::nullopt},
        {"", std::nullopt},
        {R"({"version": "v1.2.0-beta"})", "v1.2.0-beta"},
        {R"({"version": "1.1.0+build.7"})", "1.1.0+build.7"},
        {R"({"version": "12345678901234567890.1.2.3.4.5.6"})", "12345678901234567890.1.2.3.4.5.6"},
        // Only those few plain characters reach the log line that shows it.
        {R"({"version": "9.0.0\u001b[2J"})", std::nullopt},
        {R"({"version": "9.0.0\u0007"})", std::nullopt},
        {"{\"version\": \"9.0.0\xC2\x9B" "2J\"}", std::nullopt},
        {R"({"version": "9.0.0 please update"})", std::nullopt},
        {R"({"version": "12345678901234567890.1.2.3.4.5.67"})", std::nullopt},
        {R"({"version": "beta"})", std::nullopt},
        {R"({"version": "1..2"})", std::nullopt},
        {R"({"version": "1.2."})", std::nullopt},
        {R"({"version": ".1.2"})", std::nullopt},
        {R"({"version": "1.2.0-"})", std::nullopt},
        {R"({"version": "v"})", std::nullopt},
    };
    for (const auto& [body, expected] : cases) EXPECT_EQ(parseRemoteVersion(body), expected) << body;
    const std::string huge = R"({"version": "9.)" + std::string(60'000, '9') + R"("})";
    EXPECT_EQ(parseRemoteVersion(huge), std::nullopt);
}

struct ServerCase {
    int status;
    std::string body;
    std::optional<std::string> expected;
};

TEST(UpdateCheck, FetchNewerVersion_FromARealLoopbackServer)
{
    // 1.1.0 gives nothing because it is not newer than ours, and a 404 gives nothing even with a
    // good body. In the last case 20,000 nested arrays stand before the version and must not keep
    // it from being read.
    const ServerCase cases[] = {
        {200, R"({"version":"1.2.0"})", "1.2.0"},
        {200, R"({"version":"1.1.0"})", std::nullopt},
        {404, R"({"version":"9.0.0"})", std::nullopt},
        {200, "<html>not json</html>", std::nullopt},
        {200, R"({"version":""})", std::nullopt},
        // What a hostile or broken website may send.
        {200, R"({"version":"9.0.0\u001b]0;owned\u0007"})", std::nullopt},
        {200, "{\"version\":\"9.0.0\xC2\x9B" "2J\"}", std::nullopt},
        {200, R"({"version":")" + std::string(60'000, '9') + R"("})", std::nullopt},
        {200, R"({"note":"\u001b[2J\u009b31m)" "\xC2\x9B" R"(","deep":)" + std::string(20'000, '[') +
                  std::string(20'000, ']') + R"(,"version":"2.0.0"})",
         "2.0.0"},
    };
    for (const auto& c : cases) {
        LoopbackHttpServer server{LoopbackHttpServer::reply(c.status, c.body)};
        EXPECT_EQ(fetchNewerVersion(kFetcher, server.url(), 3000), c.expected) << c.status << " " << c.body;
        const std::string request = server.lastRequest();
        // rfind from position 0 can match at the start alone. The path is not part of
        // server.url(), so fetchNewerVersion has to add it.
        EXPECT_EQ(request.rfind("GET /version.json HTTP/1.1\r\n", 0), 0U) << request;
        EXPECT_NE(request.find("Accept: application/json\r\n"), std::string::npos) << request;
    }
}

// Run by hand in a terminal, the fetcher prints only what the game reads, in
// plain ASCII: nothing the website sent reaches the screen as it came.
TEST(UpdateCheck, Fetcher_PrintsTheVersionAloneInPlainAscii)
{
    const std::string body = R"({"news":"\u001b[2J)" "\xC2\x9B" R"(31m","version":"9.0\u0007)" "\xC2\x85" R"("})";
    LoopbackHttpServer server{LoopbackHttpServer::reply(200, body)};
    const std::optional<std::string> printed =
        programOutput(kFetcher, {server.url() + "/version.json", "3000"}, kMaxVersionBodyBytes, 5000);
    EXPECT_EQ(printed, std::optional<std::string>{R"({"version":"9.0\u0007\u0085"})" "\n"});
}

TEST(UpdateCheck, FetchNewerVersion_SilentServerGivesNothingWithinTheLimit)
{
    LoopbackHttpServer server{""};
    EXPECT_EQ(fetchNewerVersion(kFetcher, server.url(), 300), std::nullopt);
}

TEST(UpdateCheck, FetchNewerVersion_StopRequested_GivesNothingWithoutWaitingOutTheLimit)
{
    // A limit no test run reaches: the fetcher can end early only because of the stop.
    constexpr std::int64_t aDay = 24 * 60 * 60 * 1000;
    auto server = std::make_unique<LoopbackHttpServer>("");
    std::stop_source stop;
    // Starts with a text so that nullopt at the end proves the call returned and stored its
    // result.
    std::optional<std::string> answer{"not answered"};
    // The url is copied because the server may be reset while this thread still uses it.
    std::thread asker{[&, url = server->url()] { answer = fetchNewerVersion(kFetcher, url, aDay, stop.get_token()); }};
    // The stop has to hit a fetcher that is already waiting, so the request is awaited first. The
    // checks before join use EXPECT, because leaving the test with the thread unjoined would end
    // the whole program.
    const bool asked = server->waitForRequest();
    EXPECT_TRUE(asked) << "the fetcher never asked";

    stop.request_stop();

    const bool hungUp = asked && server->waitForHangUp();
    EXPECT_TRUE(hungUp) << "the stop did not end the fetcher";
    // Were it still waiting, closing the server ends it, so the test does not hang.
    if (!hungUp) server.reset();
    asker.join();
    EXPECT_EQ(answer, std::nullopt);
}

TEST(UpdateCheck, FetchNewerVersion_NobodyListening)
{
    std::string url;
    {
        // Closed at the end of this block, which leaves url pointing to a port with no listener.
        LoopbackHttpServer gone{LoopbackHttpServer::reply(200, "{}")};
        url = gone.url();
    }
    EXPECT_EQ(fetchNewerVersion(kFetcher, url, 1000), std::nullopt);
}

TEST(UpdateCheck, FetchNewerVersion_NoFetcher_AsksNobody)
{
    LoopbackHttpServer server{LoopbackHttpServer::reply(200, R"({"version":"9.0.0"})")};
    EXPECT_EQ(fetchNewerVersion({}, server.url(), 1000), std::nullopt);
    EXPECT_EQ(fetchNewerVersion(kFetcher.parent_path() / "no-such-fetcher", server.url(), 1000), std::nullopt);
    // Waits 200 ms for a request that must not come from either call above.
    EXPECT_FALSE(server.waitForRequest(std::chrono::milliseconds{200}));
}

// The programs find the fetcher by a path relative to their own folder; the
// build tree keeps the installed layout, so the same path holds in both.
TEST(UpdateCheck, FetcherSitsWhereTheProgramsLookForIt)
{
    const std::filesystem::path program{QM_TERM_BINARY};
    // Normalising works on the text of the path alone, so two spellings of one path compare equal;
    // the last check then looks at the disk.
    const std::filesystem::path expected = (program.parent_path() / kVersionFetcherFromPrograms).lexically_normal();
    EXPECT_EQ(expected, kFetcher.lexically_normal());
    EXPECT_TRUE(std::filesystem::exists(expected));
}

} // namespace
} // namespace qm
