/*
 * Reports the free area of the window's current screen, at construction and on each change of
 * screen or area.
 */
#include "app/screen_room_follower.h"

#include <QScreen>
#include <QWindow>

namespace qm {

ScreenRoomFollower::ScreenRoomFollower(QWindow& window, std::function<void(ScreenRoom)> onRoom)
    : m_onRoom{std::move(onRoom)}
{
    connect(&window, &QWindow::screenChanged, this, &ScreenRoomFollower::followScreen);
    followScreen(window.screen());
}

void ScreenRoomFollower::followScreen(QScreen* screen)
{
    // Without this, a screen the window has left would go on reporting its area over the current
    // one's.
    disconnect(m_area);
    if (screen == nullptr) return;
    m_area = connect(screen, &QScreen::availableGeometryChanged, this, [this, screen] { tell(screen); });
    tell(screen);
}

void ScreenRoomFollower::tell(QScreen* screen)
{
    const QRect area = screen->availableGeometry();
    m_onRoom(ScreenRoom{area.width(), area.height()});
}

} // namespace qm
