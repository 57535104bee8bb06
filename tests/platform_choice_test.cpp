/*
 * Checks which Qt platform string is preferred under different display environments. Each row
 * pairs a small made-up environment with the expected answer, and the lookup callback reads from
 * that row's map instead of the process environment. A nullopt answer means no preference is
 * given.
 */
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runner/platform_choice.h"

namespace qm {
namespace {

TEST(PlatformChoice, WaylandWithXWaylandPrefersX11AndThePlayersChoiceWins)
{
    using Env = std::map<std::string, std::string>;
    struct Case {
        std::string name;
        Env env;
        std::optional<std::string> platform;
    };
    const std::vector<Case> cases{
        {"X11 session", Env{{"DISPLAY", ":0"}}, std::nullopt},
        {"Wayland with XWayland", Env{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}}, "xcb;wayland"},
        {"Wayland session type with XWayland", Env{{"XDG_SESSION_TYPE", "wayland"}, {"DISPLAY", ":1"}}, "xcb;wayland"},
        {"Wayland without XWayland", Env{{"WAYLAND_DISPLAY", "wayland-0"}}, std::nullopt},
        {"empty DISPLAY is no XWayland", Env{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ""}}, std::nullopt},
        {"player chose Wayland", Env{{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ":0"}},
         std::nullopt},
        {"empty choice is no choice", Env{{"QT_QPA_PLATFORM", ""}, {"WAYLAND_DISPLAY", "w"}, {"DISPLAY", ":0"}},
         "xcb;wayland"},
        {"no display at all", Env{}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A variable missing from the map gives nullopt, while one stored as "" gives an empty
        // string. The rows with an empty DISPLAY or QT_QPA_PLATFORM rely on that difference to
        // test set but blank.
        const EnvironmentLookup env = [&c](std::string_view name) -> std::optional<std::string> {
            const auto found = c.env.find(std::string{name});
            if (found == c.env.end()) return std::nullopt;
            return found->second;
        };
        EXPECT_EQ(preferredQtPlatform(env), c.platform);
    }
}

} // namespace
} // namespace qm
