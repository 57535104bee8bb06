#pragma once

#include <functional>

namespace qm {

// The one-second world clock. The front end owns the real timer and calls
// `onTick` on the UI thread; starting again replaces the previous callback.
class WorldTimer {
public:
    virtual ~WorldTimer() = default;
    virtual void start(std::function<void()> onTick) = 0;
};

} // namespace qm
