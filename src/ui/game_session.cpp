/*
 * Passes the controller's news to the screen as a signal, and the screen's requests to the
 * controller or the desktop shell. Off screen, news only sets a flag, so ten changes end in one
 * gameChanged on return. The listener and the accessibility observer last from constructor to
 * destructor, so neither calls a session that is gone.
 */
#include "ui/game_session.h"

#include "ui/open_url.h"

namespace qm {

GameSession::GameSession(GameController& controller, DesktopShell& shell, QObject* parent)
    : QObject{parent}
    , m_controller{controller}
    , m_shell{shell}
{
    m_listener = m_controller.addListener([this] {
        // Nobody sees the screen: nothing is recomputed until it shows again.
        if (!m_onScreen) {
            m_missed = true;
            return;
        }
        Q_EMIT gameChanged();
    });
    QAccessible::installActivationObserver(this);
}

GameSession::~GameSession()
{
    QAccessible::removeActivationObserver(this);
    // The game outlives its session.
    m_controller.removeListener(m_listener);
}

void GameSession::accessibilityActiveChanged(bool active)
{
    if (m_screenReader == active) return;
    m_screenReader = active;
    Q_EMIT screenReaderChanged();
}

void GameSession::setOnScreen(bool onScreen)
{
    if (m_onScreen == onScreen) return;
    m_onScreen = onScreen;
    Q_EMIT onScreenChanged();
    if (!m_onScreen || !m_missed) return;
    // Cleared before the signal: a slot that hides the window again may let new news set it.
    m_missed = false;
    Q_EMIT gameChanged();
}

void GameSession::runCommand(const QString& line)
{
    m_controller.runCommand(line.toStdString());
}

void GameSession::startDrag()
{
    m_shell.startDrag();
}

void GameSession::quit()
{
    m_shell.quit();
}

void GameSession::hideWindow()
{
    m_shell.hide();
}

void GameSession::openExternalUrl()
{
    // The qualifier picks the free function; without it the method would call itself.
    qm::openExternalUrl();
}

} // namespace qm
