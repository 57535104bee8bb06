#pragma once

#include "platform/dispatcher.h"

#include <QObject>

namespace qm {

// Work from any thread, run by the Qt event loop on the UI thread. Work still
// queued when the dispatcher goes is dropped with it.
class UiDispatcher final : public Dispatcher {
public:
    void post(std::function<void()> work) override;

private:
    // Created on the UI thread, so queued calls to it run there.
    QObject m_receiver{};
};

} // namespace qm
