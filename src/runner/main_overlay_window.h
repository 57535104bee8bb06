#pragma once

#include "platform/channel_desktop_shell.h"
#include "runner/overlay_window.h"

#include <QMetaObject>
#include <QQuickView>
#include <QTimer>

class QScreen;

namespace qm {

// The game's one window: borderless, dark from its first frame, placed at the
// top-right corner of the screen and driven over the window channel.
class MainOverlayWindow final : public QQuickView, public OverlayWindow {
    Q_OBJECT

public:
    MainOverlayWindow();

    // The three placements of a fresh window: now, when the event loop is
    // free, and 150 ms later; a window that is gone or hidden by then is left alone.
    void placeAtStart();
    // The handler of the window channel; it answers "no_window" once this window is gone.
    [[nodiscard]] HostMessenger registerWindowChannel();

    [[nodiscard]] WindowFrame frame() const override;
    [[nodiscard]] std::optional<WindowFrame> availableArea() const override;
    void setFrame(WindowFrame frame) override;
    void resizeTo(std::int64_t width, std::int64_t height) override;
    void bringToFront() override;
    void takeOffScreen() override;
    void setFloating(bool floating) override;
    [[nodiscard]] bool mouseButtonHeld() const override;
    void beginSystemMove() override;
    void quitApplication() override;

private:
    // The free area of the screen the window is on: a new screen, or a change
    // of its size or panels, brings the window back within it.
    void followScreen(QScreen* now);
    // Moved by the player or the window system: back within the screen once
    // the move is over.
    void settleAfterMove();

    QMetaObject::Connection m_screenArea{};
    QTimer m_moveSettle{};
};

} // namespace qm
