#pragma once

#include "runner/instance_listener.h"

#include <QObject>
#include <QSocketNotifier>
#include <QWindow>

namespace qm {

class OverlayWindow;

// The running game's answer to a second start: "show" brings the window to
// the front, "toggle" hides a shown window and shows a hidden one.
class InstanceServer final : public QObject {
    Q_OBJECT

public:
    // `window` and `overlay` are the same window, which must outlive the server.
    InstanceServer(InstanceListener listener, QWindow& window, OverlayWindow& overlay);

private:
    void serveCallers();
    void carryOut(InstanceRequest request);

    InstanceListener m_listener;
    QWindow& m_window;
    OverlayWindow& m_overlay;
    QSocketNotifier m_notifier;
};

} // namespace qm
