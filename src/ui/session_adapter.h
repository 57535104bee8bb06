#pragma once

#include "ui/game_session.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace qm {

// What every adapter of the screen shares: it is given the running game's
// session and rebuilds what it shows (follow) when given one, at every change
// of the game, and when a screen reader comes or goes, since names only it
// reads are written then.
//
// Adapters come and go with the screen (a pane folding away, a tab closing),
// also in the middle of a change being passed on. Qt drops an adapter's
// connections as it goes, and skips one deleted while a signal is under way.
// The game never changes while an adapter is being taken down, so that is
// soon enough for the lists the adapter owns.
//
// Adapters name it qm::SessionAdapter in full: Qt 6.4's type registrar finds
// a base for QML's tools only by its full name.
class SessionAdapter : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qm::GameSession* session READ session WRITE setSession NOTIFY sessionChanged)

public:
    [[nodiscard]] GameSession* session() const { return m_session; }
    void setSession(GameSession* session);

Q_SIGNALS:
    void sessionChanged();

protected:
    explicit SessionAdapter(QObject* parent);

    // The running game's controller while there is a session.
    [[nodiscard]] GameController* game() const;
    // A screen reader listens: names only it reads are written.
    [[nodiscard]] bool spoken() const;
    // Rebuilds what the adapter shows; with no session, shows no game.
    virtual void follow() = 0;

private:
    QPointer<GameSession> m_session{};
    QMetaObject::Connection m_gameChanged{};
    QMetaObject::Connection m_readerChanged{};
};

} // namespace qm
