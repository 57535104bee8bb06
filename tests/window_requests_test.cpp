/*
 * Checks how window calls become actions on an OverlayWindow and replies to the caller. A
 * recording window stands in for the real one: it keeps a frame, offers a screen area that a test
 * can change or remove, and logs its actions in order, so tests compare the reply, the final frame
 * and the log. The size tests depend on state carried from one request to the next, both the frame
 * and whether the first placement has happened. The last test runs the whole path from encoded
 * call to encoded reply.
 */
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runner/window_requests.h"

namespace qm {
namespace {

// A window on a 1920 × 1080 screen whose top 32 pixels are a panel; it writes
// down every thing done to it.
class RecordingWindow final : public OverlayWindow {
public:
    [[nodiscard]] WindowFrame frame() const override { return m_frame; }
    [[nodiscard]] std::optional<WindowFrame> availableArea() const override { return area; }
    // Logs even when the frame stays the same, so a test that calls this itself to set up a
    // position must clear the log before checking it.
    void setFrame(WindowFrame frame) override
    {
        m_frame = frame;
        done.push_back("frame");
    }
    // Leaves x and y alone and logs a different word from setFrame, which lets a test tell a plain
    // resize from a placement.
    void resizeTo(std::int64_t width, std::int64_t height) override
    {
        m_frame.width = width;
        m_frame.height = height;
        done.push_back("resize");
    }
    void bringToFront() override { done.push_back("front"); }
    void takeOffScreen() override { done.push_back("hide"); }
    void setFloating(bool floating) override { done.push_back(floating ? "floating" : "normal"); }
    [[nodiscard]] bool mouseButtonHeld() const override { return buttonHeld; }
    void beginSystemMove() override { done.push_back("move"); }
    void quitApplication() override { done.push_back("quit"); }

    // The free area runs from y = 32 to 32 + 1048 = 1080. Resetting it stands for having no
    // screen.
    std::optional<WindowFrame> area{WindowFrame{0, 32, 1920, 1048}};
    bool buttonHeld{false};
    std::vector<std::string> done{};

private:
    // Differs from the default size of 520 × 540 and from the corner position, so a request that
    // did nothing would show.
    WindowFrame m_frame{100, 100, 300, 200};
};

const WindowReply kSuccess = WindowReply::success();

TEST(WindowArgs, MissingOrWronglyTypedArgumentsFallBack)
{
    struct Case {
        std::string name;
        WindowValue args;
        std::int64_t width;
        bool value;
    };
    // The fallbacks are 520 and true. The conversion goes one way: a number serves as a flag, 0 as
    // false and 7 as true, but a flag or digits in text never serve as a number here. Range is not
    // checked at this stage, so -3 comes through.
    const std::vector<Case> cases{
        {"absent", WindowValue{}, 520, true},
        {"not a map", WindowValue{"width=650"}, 520, true},
        {"empty map", WindowMap{}, 520, true},
        {"given", WindowMap{{"width", 650}, {"value", false}}, 650, false},
        {"negative number kept", WindowMap{{"width", -3}}, -3, true},
        {"text where a number belongs", WindowMap{{"width", "650"}, {"value", "false"}}, 520, true},
        {"flag where a number belongs", WindowMap{{"width", true}}, 520, true},
        {"null values", WindowMap{{"width", nullptr}, {"value", nullptr}}, 520, true},
        {"map values", WindowMap{{"width", WindowMap{}}, {"value", WindowMap{}}}, 520, true},
        {"number as a flag: 0", WindowMap{{"value", 0}}, 520, false},
        {"number as a flag: 7", WindowMap{{"value", 7}}, 520, true},
        {"other keys only", WindowMap{{"Width", 650}, {"val", false}}, 520, true},
    };
    // Both arguments are read in every case, so a case that gives just one of them also checks the
    // fallback of the other.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(intArg(c.args, "width", 520), c.width);
        EXPECT_EQ(boolArg(c.args, "value", true), c.value);
    }
}

TEST(WindowRequests, EachMethodActsAndAnswers)
{
    struct Case {
        std::string name;
        WindowCall call;
        bool buttonHeld;
        WindowReply reply;
        std::vector<std::string> done;
    };
    // A drag without a held button still answers success; only the empty log shows that it was
    // ignored. The flag for setAlwaysOnTop falls back to true, so a missing or text value floats
    // the window.
    const std::vector<Case> cases{
        {"drag while pressed", {"startDrag", {}}, true, kSuccess, {"move"}},
        {"drag without a press does nothing", {"startDrag", {}}, false, kSuccess, {}},
        {"always on top", {"setAlwaysOnTop", WindowMap{{"value", true}}}, false, kSuccess, {"floating"}},
        {"back to normal", {"setAlwaysOnTop", WindowMap{{"value", false}}}, false, kSuccess, {"normal"}},
        {"on top by default", {"setAlwaysOnTop", {}}, false, kSuccess, {"floating"}},
        {"on top when the value is text", {"setAlwaysOnTop", WindowMap{{"value", "no"}}}, false, kSuccess, {"floating"}},
        {"quit", {"quit", {}}, false, kSuccess, {"quit"}},
        {"hide", {"hide", {}}, false, kSuccess, {"hide"}},
        {"show", {"show", {}}, false, kSuccess, {"front"}},
        {"unknown method", {"maximize", {}}, true, WindowReply::notImplemented(), {}},
        {"method names are exact", {"Quit", {}}, false, WindowReply::notImplemented(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh window for each case keeps one case's log out of the next.
        RecordingWindow window;
        window.buttonHeld = c.buttonHeld;
        EXPECT_EQ(answerWindowCall(&window, c.call), c.reply);
        EXPECT_EQ(window.done, c.done);
    }
}

TEST(WindowRequests, WindowGone_EveryMethodAnswersNoWindow)
{
    const WindowReply gone = WindowReply::error("no_window", "Window handle missing");
    // "maximize" is unknown, yet it gets the same error: a missing window is reported ahead of an
    // unknown method.
    for (const char* method : {"startDrag", "setSize", "setAlwaysOnTop", "quit", "hide", "show", "maximize"}) {
        SCOPED_TRACE(method);
        EXPECT_EQ(answerWindowCall(nullptr, WindowCall{method, {}}), gone);
    }
}

TEST(WindowRequests, SetSize_FirstPlacesAtTheCornerLaterKeepTheTopRightCorner)
{
    struct Step {
        std::string name;
        WindowValue args;
        WindowFrame frame;
    };
    // Screen 1920 wide, free area from y = 32: the corner is x = 1920 − 20 − w, y = 52.
    const std::vector<Step> steps{
        {"first request places", WindowMap{{"width", 520}, {"height", 540}}, {1380, 52, 520, 540}},
        {"zoom 150", WindowMap{{"width", 780}, {"height", 810}}, {1120, 52, 780, 810}},
        {"compact", WindowMap{{"width", 780}, {"height", 69}}, {1120, 52, 780, 69}},
        {"no arguments", WindowValue{}, {1380, 52, 520, 540}},
        {"wrong types", WindowMap{{"width", "wide"}, {"height", false}}, {1380, 52, 520, 540}},
        {"a wild size is held to the screen", WindowMap{{"width", 1'000'000'000}, {"height", -5}}, {0, 52, 1920, 1}},
        {"taller than the free area: as tall as it, from its top", WindowMap{{"width", 520}, {"height", 1200}},
         {1400, 32, 520, 1048}},
    };
    // One window goes through all the steps, so their order matters. From the right edge at 1380 +
    // 520 = 1900, a width of 780 gives x = 1120. The wild size would start at 1900 − 1920 = −20
    // and is moved to 0, which puts the right edge at 1920; the last step therefore lands at 1920
    // − 520 = 1400 and not at 1380.
    RecordingWindow window;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        EXPECT_EQ(answerWindowCall(&window, WindowCall{"setSize", step.args}), kSuccess);
        EXPECT_EQ(window.frame(), step.frame);
    }
    EXPECT_TRUE(window.placedInitialOverlay());
    // Only the first request brings the window to the front.
    EXPECT_EQ(window.done,
              (std::vector<std::string>{"frame", "front", "frame", "frame", "frame", "frame", "frame", "frame"}));
}

TEST(WindowRequests, SetSize_AfterTheWindowWasDragged_KeepsItsNewTopRightCorner)
{
    RecordingWindow window;
    ASSERT_EQ(answerWindowCall(&window, WindowCall{"setSize", WindowMap{{"width", 520}, {"height", 540}}}), kSuccess);
    // Plays the part of the user's drag. The top right corner is now at x = 200 + 520 = 720, y =
    // 300, and the next request must start from there and not from the screen's corner.
    window.setFrame(WindowFrame{200, 300, 520, 540});
    ASSERT_EQ(answerWindowCall(&window, WindowCall{"setSize", WindowMap{{"width", 520}, {"height", 46}}}), kSuccess);
    EXPECT_EQ(window.frame(), (WindowFrame{200, 300, 520, 46}));
    // Grown around that corner as far as the screen lets it, then moved back onto it.
    ASSERT_EQ(answerWindowCall(&window, WindowCall{"setSize", WindowMap{{"width", 910}, {"height", 945}}}), kSuccess);
    // 720 − 910 = −190 is held to 0, and since 300 + 945 passes the bottom at 1080, y becomes 135.
    EXPECT_EQ(window.frame(), (WindowFrame{0, 32 + 1048 - 945, 910, 945}));
}

TEST(WindowRequests, KeptOnScreen_MovesThenShrinksIntoTheFreeArea)
{
    struct Case {
        std::string name;
        WindowFrame frame;
        WindowFrame kept;
    };
    // A free area 1366 × 740 from y = 28 (a panel above it).
    const WindowFrame area{0, 28, 1366, 740};
    // The area ends at x = 1366 and y = 768. A window that fits is only moved: 675 high gives y =
    // 768 − 675 = 93, and 520 wide gives x = 1366 − 520 = 846. One that is too large is cut to the
    // area's size and starts at its edge, as 810 high becomes 740 at y = 28.
    const std::vector<Case> cases{
        {"inside stays", {826, 48, 520, 540}, {826, 48, 520, 540}},
        {"bottom off: up", {456, 48, 780, 810}, {456, 28, 780, 740}},
        {"bottom off but fits: up just enough", {436, 248, 650, 675}, {436, 93, 650, 675}},
        {"dragged past the right edge", {1200, 100, 520, 540}, {846, 100, 520, 540}},
        {"dragged past the left edge", {-300, 100, 520, 540}, {0, 100, 520, 540}},
        {"title bar dragged above the top", {300, -30, 520, 540}, {300, 28, 520, 540}},
        {"dragged below the bottom", {300, 900, 520, 46}, {300, 722, 520, 46}},
        {"wider and taller than the area", {-50, -50, 2000, 1000}, {0, 28, 1366, 740}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(keptOnScreen(c.frame, area), c.kept);
    }
}

TEST(WindowRequests, KeepOnScreen_MovesOnlyAWindowThatIsOffIt)
{
    RecordingWindow window;
    window.setFrame(WindowFrame{1380, 52, 520, 540});
    window.done.clear();
    keepOnScreen(window);
    EXPECT_TRUE(window.done.empty());

    // The screen got smaller under the window (a lower resolution).
    window.area = WindowFrame{0, 0, 1280, 720};
    keepOnScreen(window);
    // x is pulled back to 1280 − 520 = 760, while y stays, because 52 + 540 = 592 is still above
    // the new bottom at 720.
    EXPECT_EQ(window.frame(), (WindowFrame{760, 52, 520, 540}));
    EXPECT_EQ(window.done, std::vector<std::string>{"frame"});

    // With no area to compare against, the window is left where it is.
    window.area.reset();
    window.done.clear();
    keepOnScreen(window);
    EXPECT_TRUE(window.done.empty());
}

TEST(WindowRequests, SetSize_WithoutAScreen_OnlyResizes)
{
    RecordingWindow window;
    window.area.reset();
    EXPECT_EQ(answerWindowCall(&window, WindowCall{"setSize", {}}), kSuccess);
    // The missing arguments give 520 × 540, and the position stays at the starting 100, 100. The
    // request still counts as the first one, though the window was neither placed nor brought to
    // the front.
    EXPECT_EQ(window.frame(), (WindowFrame{100, 100, 520, 540}));
    EXPECT_EQ(window.done, std::vector<std::string>{"resize"});
    EXPECT_TRUE(window.placedInitialOverlay());
}

TEST(WindowRequests, PositionOverlay_UsesTheFreeAreaOfTheScreen)
{
    RecordingWindow window;
    window.area = WindowFrame{1920, 0, 1280, 1000};
    positionOverlay(window, 520, 540);
    // The area starts at x = 1920, so its origin has to be added in. The 540 taken off is the
    // width of 520 plus the margin of 20, not the height.
    EXPECT_EQ(window.frame(), (WindowFrame{1920 + 1280 - 540, 20, 520, 540}));
    EXPECT_EQ(window.done, (std::vector<std::string>{"frame", "front"}));
    // Placing is not the first size request.
    EXPECT_FALSE(window.placedInitialOverlay());
}

TEST(WindowRequests, Message_DecodesActsAndEncodesTheReply)
{
    RecordingWindow window;
    const WindowBytes reply = answerWindowMessage(&window, encodeCall({"setAlwaysOnTop", WindowMap{{"value", false}}}));
    EXPECT_EQ(decodeReply(reply), kSuccess);
    EXPECT_EQ(window.done, std::vector<std::string>{"normal"});

    // An unknown method answers with no bytes, which is how the codec spells not implemented.
    EXPECT_TRUE(answerWindowMessage(&window, encodeCall({"fullscreen", {}})).empty());
    EXPECT_EQ(decodeReply(answerWindowMessage(nullptr, encodeCall({"quit", {}}))),
              WindowReply::error("no_window", "Window handle missing"));

    // Kept in a named variable because the span below only points at its bytes. Dropping the last
    // byte cuts into the arguments.
    const WindowBytes truncated = encodeCall({"quit", {}});
    const WindowBytes bad = answerWindowMessage(&window, std::span{truncated.data(), truncated.size() - 1});
    EXPECT_EQ(decodeReply(bad), WindowReply::error("bad_call", "Malformed window call"));
    // The log still holds just the first call's entry, so neither the unknown method nor the
    // malformed message touched the window.
    EXPECT_EQ(window.done, std::vector<std::string>{"normal"});
}

} // namespace
} // namespace qm
