#include "ui/session_listener.h"

#include "ui/game_session.h"

namespace qm {

SessionListener::SessionListener(std::function<void()> onNotify)
    : m_onNotify{std::move(onNotify)}
{
}

SessionListener::~SessionListener()
{
    release();
}

void SessionListener::listen(GameSession* session)
{
    release();
    if (session == nullptr) return;
    m_session = session;
    m_controller = &session->controller();
    // The controller tells its listeners from a copy of the list, so the
    // listener may still be called once after it was removed.
    m_listener = m_controller->addListener([alive = std::weak_ptr<bool>{m_alive}, this] {
        if (!alive.lock()) return;
        // Nobody sees the screen: nothing is recomputed until it shows again.
        if (m_session && !m_session->onScreen()) {
            m_missed = true;
            return;
        }
        m_onNotify();
    });
    // The game outlives its session, so the listener can still be removed then.
    m_sessionGone = QObject::connect(session, &QObject::destroyed, [this] { release(); });
    m_screenShown = QObject::connect(session, &GameSession::onScreenChanged, [this] {
        if (!m_session || !m_session->onScreen() || !m_missed) return;
        m_missed = false;
        m_onNotify();
    });
    // A screen reader coming or going changes what the names say.
    m_readerChanged = QObject::connect(session, &GameSession::screenReaderChanged, [this] {
        if (m_session) m_onNotify();
    });
}

bool SessionListener::spoken() const
{
    return m_session && m_session->screenReader();
}

GameController* SessionListener::controller() const
{
    return m_session ? m_controller : nullptr;
}

void SessionListener::release()
{
    QObject::disconnect(m_sessionGone);
    QObject::disconnect(m_screenShown);
    QObject::disconnect(m_readerChanged);
    m_missed = false;
    if (m_controller != nullptr && m_listener != 0) m_controller->removeListener(m_listener);
    m_listener = 0;
    m_controller = nullptr;
    m_session.clear();
}

} // namespace qm
