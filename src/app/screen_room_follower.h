#pragma once

#include "commands/command_context.h"

#include <QMetaObject>
#include <QObject>

#include <functional>

class QScreen;
class QWindow;

namespace qm {

// Tells the game how much free room the screen under its window has: once at
// once, then whenever the window goes to another screen or that screen's free
// area changes (a new resolution, a panel, a monitor unplugged).
class ScreenRoomFollower final : public QObject {
public:
    ScreenRoomFollower(QWindow& window, std::function<void(ScreenRoom)> onRoom);

private:
    void followScreen(QScreen* screen);
    void tell(QScreen* screen);

    std::function<void(ScreenRoom)> m_onRoom;
    QMetaObject::Connection m_area{};
};

} // namespace qm
