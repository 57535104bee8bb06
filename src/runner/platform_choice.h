#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// Reads one environment variable; nothing when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The Qt platform the overlay should ask for, or nothing to leave Qt's own
// choice. Wayland does not let a window place itself or stay above others, so
// a Wayland session with XWayland prefers X11 (falling back to Wayland). A
// platform the player set is always kept.
[[nodiscard]] std::optional<std::string> preferredQtPlatform(const EnvironmentLookup& env);

} // namespace qm
