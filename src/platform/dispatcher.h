#pragma once

#include <functional>

namespace qm {

// Hands work back to the UI thread, the only thread that may touch the live
// game, its log and the screen. Safe to call from any thread.
class Dispatcher {
public:
    virtual ~Dispatcher() = default;
    virtual void post(std::function<void()> work) = 0;
};

} // namespace qm
