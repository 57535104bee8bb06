#include "ui/game_session.h"

#include "ui/open_url.h"

namespace qm {

GameSession::GameSession(GameController& controller, DesktopShell& shell, QObject* parent)
    : QObject{parent}
    , m_controller{controller}
    , m_shell{shell}
{
    m_listener = m_controller.addListener([this] { follow(); });
    follow();
}

GameSession::~GameSession()
{
    m_controller.removeListener(m_listener);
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

void GameSession::openExternalUrl()
{
    qm::openExternalUrl();
}

void GameSession::follow()
{
    const TerminalLog& log = m_controller.context().log;
    // The world clock notifies every second; the log rarely changes with it.
    if (log.revision() == m_logRevision) return;
    m_logRevision = log.revision();
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(log.lines().size()));
    for (const LogLine& line : log.lines()) lines.append(QString::fromStdString(line.text));
    if (lines == m_logLines) return;
    m_logLines = std::move(lines);
    Q_EMIT logLinesChanged();
}

} // namespace qm
