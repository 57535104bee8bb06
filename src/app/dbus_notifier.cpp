/*
 * Sends notices to the desktop's notification service without blocking, and listens for clicks on
 * them. The number the service returns for a notice ties the two together: it is sent with the
 * next notice so that one replaces the last, and it picks out our own clicks from the signals on
 * the bus. Each call to show reports through its callback later, from the event loop.
 */
#include "app/dbus_notifier.h"

#include "ui/qt_string.h"

#include <QDBusMessage>
#include <QtGlobal>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMetaObject>
#include <QStringList>
#include <QVariantMap>

namespace qm {

namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
// The action a click on the notice itself sends.
constexpr const char* kClick = "default";
// A service that does not answer within this long is taken as none.
constexpr int kAnswerLimitMs = 5000;
// The icon of the process monitor the window poses as.
constexpr const char* kIcon = "utilities-system-monitor";

} // namespace

DbusNotifier::DbusNotifier(std::function<bool()> inSight, std::function<void()> bringBack, QDBusConnection bus,
                           QObject* parent)
    : QObject{parent}
    , m_inSight{std::move(inSight)}
    , m_bringBack{std::move(bringBack)}
    , m_bus{std::move(bus)}
{
    if (m_bus.isConnected()) {
        // The empty service name accepts the signal from any sender, and it also comes for other
        // programs' notices, so the slot has to check the number.
        m_bus.connect(QString{}, QString::fromLatin1(kPath), QString::fromLatin1(kInterface),
                      QStringLiteral("ActionInvoked"), this, SLOT(actionInvoked(uint, QString)));
    }
}

QDBusConnection DbusNotifier::sessionBusIfRunning()
{
    // No connection is opened under this name, so isConnected() is false and show answers false.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return QDBusConnection{QStringLiteral("quillmoss-no-bus")};
    return QDBusConnection::sessionBus();
}

bool DbusNotifier::windowInSight() const
{
    return m_inSight && m_inSight();
}

void DbusNotifier::show(const DesktopNotice& notice, std::function<void(bool answered)> answered)
{
    if (!m_bus.isConnected()) {
        // Told later, as a service's answer would be.
        QMetaObject::invokeMethod(this, [answered = std::move(answered)] { if (answered) answered(false); },
                                  Qt::QueuedConnection);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                                       QString::fromLatin1(kInterface), QStringLiteral("Notify"));
    // The service reads these by position. A number of 0 asks for a new notice, the actions are
    // pairs of key and label, and -1 leaves the display time to the service.
    call << qtString(notice.appName) << m_lastId << QString::fromLatin1(kIcon) << qtString(notice.summary)
         << qtString(notice.body) << QStringList{QString::fromLatin1(kClick), qtString(notice.openLabel)}
         << QVariantMap{} << -1;
    // As a child of the notifier, the watcher goes with it, and an answer still pending then is
    // never reported.
    auto* watcher = new QDBusPendingCallWatcher{m_bus.asyncCall(call, kAnswerLimitMs), this};
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, answered = std::move(answered)](QDBusPendingCallWatcher* finished) {
                const QDBusPendingReply<uint> reply = *finished;
                finished->deleteLater();
                const bool taken = !reply.isError();
                // An error or a timeout keeps the earlier number, so the next notice still
                // replaces the last one accepted.
                if (taken) m_lastId = reply.value();
                if (answered) answered(taken);
            });
}

void DbusNotifier::actionInvoked(uint id, const QString& key)
{
    if (id == 0 || id != m_lastId || key != QLatin1String{kClick}) return;
    if (m_bringBack) m_bringBack();
}

} // namespace qm
