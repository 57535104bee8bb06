/*
 * Proposes a platform list only when a Wayland session also offers an X display.
 */
#include "runner/platform_choice.h"

namespace qm {

namespace {

// A variable set to an empty string counts as unset, so an empty QT_QPA_PLATFORM does not block
// the preference.
[[nodiscard]] bool isSet(const EnvironmentLookup& env, std::string_view name)
{
    const std::optional<std::string> value = env(name);
    return value.has_value() && !value->empty();
}

} // namespace

std::optional<std::string> preferredQtPlatform(const EnvironmentLookup& env)
{
    if (isSet(env, "QT_QPA_PLATFORM")) return std::nullopt;
    const bool wayland = isSet(env, "WAYLAND_DISPLAY") || env("XDG_SESSION_TYPE") == "wayland";
    // DISPLAY in a Wayland session is XWayland's.
    if (!wayland || !isSet(env, "DISPLAY")) return std::nullopt;
    return std::string{"xcb;wayland"};
}

} // namespace qm
