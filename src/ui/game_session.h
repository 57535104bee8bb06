#pragma once

#include "platform/desktop_shell.h"
#include "state/game_controller.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace qm {

// The running game as the screen sees it: the log's lines, typed commands and
// the window requests of the title bar. It follows the controller and signals
// only what changed.
class GameSession final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The running game hands its session to the screen.")
    Q_PROPERTY(QStringList logLines READ logLines NOTIFY logLinesChanged)

public:
    GameSession(GameController& controller, DesktopShell& shell, QObject* parent = nullptr);
    ~GameSession() override;

    [[nodiscard]] QStringList logLines() const { return m_logLines; }
    // For the screen's adapters, which are given the session and follow the controller themselves.
    [[nodiscard]] GameController& controller() const { return m_controller; }

    Q_INVOKABLE void runCommand(const QString& line);
    Q_INVOKABLE void startDrag();
    Q_INVOKABLE void quit();
    // Opens the game's website in the default browser.
    Q_INVOKABLE void openExternalUrl();

Q_SIGNALS:
    void logLinesChanged();

private:
    void follow();

    GameController& m_controller;
    DesktopShell& m_shell;
    GameController::ListenerId m_listener{0};
    std::int64_t m_logRevision{-1};
    QStringList m_logLines{};
};

} // namespace qm
