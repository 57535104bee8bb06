#include "runner/instance_server.h"

#include "runner/overlay_window.h"

#include <utility>

namespace qm {

InstanceServer::InstanceServer(InstanceListener listener, QWindow& window, OverlayWindow& overlay)
    : m_listener{std::move(listener)}
    , m_window{window}
    , m_overlay{overlay}
    , m_notifier{m_listener.fd(), QSocketNotifier::Read}
{
    connect(&m_notifier, &QSocketNotifier::activated, this, &InstanceServer::serveCallers);
}

void InstanceServer::serveCallers()
{
    // One pass never waits on a caller: what has not arrived yet is read when it does.
    m_listener.serve();
    while (const std::optional<InstanceRequest> request = m_listener.takeRequest()) {
        carryOut(*request);
        // Only now: "ok" tells the caller the window did it.
        m_listener.answer();
    }
}

void InstanceServer::carryOut(InstanceRequest request)
{
    // A minimised window counts as hidden: the boss key brings it back.
    const bool shown = m_window.isVisible() && m_window.visibility() != QWindow::Minimized;
    if (request == InstanceRequest::toggle && shown) {
        m_overlay.takeOffScreen();
    } else {
        m_overlay.bringToFront();
    }
}

} // namespace qm
