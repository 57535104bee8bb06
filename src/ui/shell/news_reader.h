#pragma once

#include "ui/game_session.h"
#include "ui/session_listener.h"
#include "ui/shell/announcer.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

namespace qm {

// Tells a listening screen reader the game's news through the announcer, one
// announcement per event: the answer to each command and click, the world's
// own news unless muted, the boot report at start. While no screen reader
// listens it follows nothing and builds nothing.
class NewsReader : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qm::GameSession* session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(qm::Announcer* announcer READ announcer WRITE setAnnouncer NOTIFY announcerChanged)

public:
    explicit NewsReader(QObject* parent = nullptr);

    [[nodiscard]] GameSession* session() const { return m_session; }
    void setSession(GameSession* session);
    [[nodiscard]] Announcer* announcer() const { return m_announcer; }
    void setAnnouncer(Announcer* announcer);

Q_SIGNALS:
    void sessionChanged();
    void announcerChanged();

private:
    // Follows the game while a screen reader listens, and lets go when it leaves.
    void followWhileHeard();
    void hear();

    SessionListener m_listener{[this] { hear(); }};
    QPointer<GameSession> m_session{};
    QPointer<Announcer> m_announcer{};
    QMetaObject::Connection m_readerComes{};
    // The number of the last news told (or passed over).
    std::int64_t m_heard{0};
};

} // namespace qm
