#pragma once

#include "app/app_export.h"
#include "platform/desktop_notifier.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

namespace qm {

// Notices through the desktop's notification service on the session bus
// (org.freedesktop.Notifications). Each notice replaces this game's previous
// one; a click on it brings the window back. With no bus or no service the
// notice is simply not shown.
class QM_APP_EXPORT DbusNotifier final : public QObject, public DesktopNotifier {
    Q_OBJECT

public:
    // `inSight` tells whether the player has the window in sight; `bringBack`
    // shows the window again.
    DbusNotifier(std::function<bool()> inSight, std::function<void()> bringBack,
                 QDBusConnection bus = sessionBusIfRunning(), QObject* parent = nullptr);

    // The session bus when the desktop runs one, else no bus. Asking for the
    // session bus where none runs would have D-Bus start one of its own, left
    // running after the game ends.
    [[nodiscard]] static QDBusConnection sessionBusIfRunning();

    [[nodiscard]] bool windowInSight() const override;
    void show(const DesktopNotice& notice, std::function<void(bool answered)> answered) override;

private Q_SLOTS:
    void actionInvoked(uint id, const QString& key);

private:
    std::function<bool()> m_inSight;
    std::function<void()> m_bringBack;
    QDBusConnection m_bus;
    // The service's number for our last notice; 0 before the first.
    uint m_lastId{0};
};

} // namespace qm
