#pragma once

#include <functional>
#include <string>

namespace qm {

// A notice for the desktop, worded as the process monitor the window poses as.
struct DesktopNotice {
    // Who the notice says it is from.
    std::string appName{};
    std::string summary{};
    std::string body{};
    // The label of a click on the notice, which brings the window back.
    std::string openLabel{};

    bool operator==(const DesktopNotice&) const = default;
};

// The desktop's notices, as the game sees them.
class DesktopNotifier {
public:
    virtual ~DesktopNotifier() = default;
    // The player has the window in sight (shown and focused): no notice then.
    [[nodiscard]] virtual bool windowInSight() const = 0;
    // Puts the notice up in place of this game's previous one. `answered` is
    // told later on the UI thread: false when no notification service took it.
    virtual void show(const DesktopNotice& notice, std::function<void(bool answered)> answered) = 0;
};

} // namespace qm
