/*
 * Checks the overlay size arithmetic and the messages the desktop shell sends to its host. The
 * shell is given a messenger function, and the tests pass lambdas that record, throw or answer
 * with odd bytes, so no real window is needed. Recorded messages go back through decodeCall, so
 * comparing them covers the encoding too.
 */
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/channel_desktop_shell.h"

namespace qm {
namespace {

TEST(OverlaySize, EachZoomExpandedAndCompact)
{
    struct Case {
        std::int64_t scale;
        bool expanded;
        OverlaySize size;
    };
    const std::vector<Case> cases{
        {100, true, {520, 540}}, {100, false, {520, 46}}, {125, true, {650, 675}}, {125, false, {650, 58}},
        {150, true, {780, 810}}, {150, false, {780, 69}}, {175, true, {910, 945}}, {175, false, {910, 81}},
        // Beyond the zoom command's steps: the height stays within 46 … 4000, the width does not.
        {50, false, {260, 46}}, {1000, true, {5200, 4000}}, {0, true, {0, 46}}, {-125, false, {-650, 46}},
    };
    // 57.5 (125 compact) and 80.5 (175 compact) are halves: rounded away from zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scale) + (c.expanded ? " expanded" : " compact"));
        // The base is 520 wide and 540 or 46 high, times scale / 100. At 50 compact that gives 260
        // by 23, and the height is raised to 46.
        EXPECT_EQ(overlaySizeFor(c.expanded, c.scale), c.size);
    }
}

// What reached the window program, decoded, and on which channel.
struct Recorded {
    std::vector<std::string> channels{};
    std::vector<WindowCall> calls{};
};

TEST(ChannelDesktopShell, EachRequestIsTheEncodedCallOnTheWindowChannel)
{
    Recorded recorded;
    ChannelDesktopShell shell{[&recorded](std::string_view channel, const WindowBytes& message) {
        recorded.channels.emplace_back(channel);
        const std::optional<WindowCall> call = decodeCall(message);
        // An ASSERT would not compile here, because it returns nothing from a lambda that has to
        // return bytes.
        EXPECT_TRUE(call.has_value());
        if (call) recorded.calls.push_back(*call);
        return encodeReply(WindowReply::success());
    }};

    shell.setOverlaySize(false, 125);
    shell.setOverlaySize(true, 100);
    shell.setAlwaysOnTop(false);
    shell.setAlwaysOnTop(true);
    shell.startDrag();
    shell.hide();
    shell.quit();

    const std::vector<WindowCall> expected{
        {"setSize", WindowMap{{"width", 650}, {"height", 58}}},
        {"setSize", WindowMap{{"width", 520}, {"height", 540}}},
        {"setAlwaysOnTop", WindowMap{{"value", false}}},
        {"setAlwaysOnTop", WindowMap{{"value", true}}},
        {"startDrag", {}},
        {"hide", {}},
        {"quit", {}},
    };
    EXPECT_EQ(recorded.calls, expected);
    // One channel entry per expected call, so a message sent twice also fails.
    EXPECT_EQ(recorded.channels, std::vector<std::string>(expected.size(), "quillmoss/window"));
}

TEST(ChannelDesktopShell, FailuresAndMissingHostAreDropped)
{
    int sent = 0;
    ChannelDesktopShell throwing{[&sent](std::string_view, const WindowBytes&) -> WindowBytes {
        ++sent;
        throw std::runtime_error{"host gone"};
    }};
    EXPECT_NO_THROW(throwing.setOverlaySize(true, 150));
    EXPECT_NO_THROW(throwing.quit());
    // A count of two shows that the throw in the first call did not keep the second from being
    // sent.
    EXPECT_EQ(sent, 2);

    // An answer that encodeReply did not build must not make the request throw either.
    ChannelDesktopShell unanswered{[](std::string_view, const WindowBytes&) { return WindowBytes{0xFF, 0x01}; }};
    EXPECT_NO_THROW(unanswered.startDrag());

    ChannelDesktopShell nobody{HostMessenger{}};
    EXPECT_NO_THROW(nobody.setAlwaysOnTop(true));
}

} // namespace
} // namespace qm
