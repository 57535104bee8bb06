#pragma once

#include "state/game_controller.h"

#include <QMetaObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace qm {

class GameSession;

// Lets an adapter the screen creates and destroys (a pane that folds away)
// hear every notification of the running game. It lets go when the adapter or
// the session goes first, and a notification already under way never reaches
// an adapter that is gone. While the window is off screen nothing is passed
// on; one notification catches up when it shows again.
class SessionListener {
public:
    explicit SessionListener(std::function<void()> onNotify);
    ~SessionListener();
    SessionListener(const SessionListener&) = delete;
    SessionListener& operator=(const SessionListener&) = delete;

    // Starts hearing this session (none: stops).
    void listen(GameSession* session);
    [[nodiscard]] GameSession* session() const { return m_session; }
    // The session's controller while there is one.
    [[nodiscard]] GameController* controller() const;
    // A screen reader listens: names only it reads are written.
    [[nodiscard]] bool spoken() const;

private:
    void release();

    std::function<void()> m_onNotify;
    QPointer<GameSession> m_session{};
    GameController* m_controller{nullptr};
    GameController::ListenerId m_listener{0};
    QMetaObject::Connection m_sessionGone{};
    QMetaObject::Connection m_screenShown{};
    QMetaObject::Connection m_readerChanged{};
    // News came while the window was off screen.
    bool m_missed{false};
    // Shared with the controller's copy of the listener, which may outlive us.
    std::shared_ptr<bool> m_alive{std::make_shared<bool>(true)};
};

} // namespace qm
