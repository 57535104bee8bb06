/*
 * Ties an adapter to one session at a time and calls follow whenever that session reports a
 * change.
 */
#include "ui/session_adapter.h"

namespace qm {

SessionAdapter::SessionAdapter(QObject* parent)
    : QObject{parent}
{
}

void SessionAdapter::setSession(GameSession* session)
{
    if (m_session == session) return;
    // The old session's connections are cut first, or it would go on triggering follow after the
    // switch.
    QObject::disconnect(m_gameChanged);
    QObject::disconnect(m_readerChanged);
    m_session = session;
    if (session != nullptr) {
        m_gameChanged = connect(session, &GameSession::gameChanged, this, &SessionAdapter::follow);
        m_readerChanged = connect(session, &GameSession::screenReaderChanged, this, &SessionAdapter::follow);
    }
    follow();
    Q_EMIT sessionChanged();
}

GameController* SessionAdapter::game() const
{
    return m_session ? &m_session->controller() : nullptr;
}

bool SessionAdapter::spoken() const
{
    return m_session && m_session->screenReader();
}

} // namespace qm
