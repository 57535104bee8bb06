#pragma once

#include "platform/desktop_shell.h"
#include "state/game_controller.h"

#include <QAccessible>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace qm {

// The running game as the screen is given it: typed commands, the window
// requests of the title bar, and the controller for the adapters that follow
// it. It hears the game for all of them: each notification is passed on as
// gameChanged, except while the window is off screen; then one catches up
// when it shows again.
class GameSession final : public QObject, private QAccessible::ActivationObserver {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The running game hands its session to the screen.")
    // False while the window is hidden or minimised: the game's news then waits
    // and catches up at once when it shows again.
    Q_PROPERTY(bool onScreen READ onScreen NOTIFY onScreenChanged)
    // True while assistive technology (a screen reader) listens; texts only it
    // reads are written then.
    Q_PROPERTY(bool screenReader READ screenReader NOTIFY screenReaderChanged)

public:
    GameSession(GameController& controller, DesktopShell& shell, QObject* parent = nullptr);
    ~GameSession() override;
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // For the screen's adapters, which are given the session and follow the controller themselves.
    [[nodiscard]] GameController& controller() const { return m_controller; }

    [[nodiscard]] bool onScreen() const { return m_onScreen; }
    [[nodiscard]] bool screenReader() const { return m_screenReader; }
    // Told by the window whenever it is shown, hidden or minimised.
    void setOnScreen(bool onScreen);

    Q_INVOKABLE void runCommand(const QString& line);
    Q_INVOKABLE void startDrag();
    Q_INVOKABLE void quit();
    // The boss key: the window leaves the screen at once, the game goes on.
    Q_INVOKABLE void hideWindow();
    // Opens the game's website in the default browser.
    Q_INVOKABLE void openExternalUrl();

Q_SIGNALS:
    // The game changed: what the screen shows of it is out of date.
    void gameChanged();
    void onScreenChanged();
    void screenReaderChanged();

private:
    GameController& m_controller;
    DesktopShell& m_shell;
    GameController::ListenerId m_listener{0};
    bool m_onScreen{true};
    // News came while the window was off screen.
    bool m_missed{false};
    bool m_screenReader{QAccessible::isActive()};

    void accessibilityActiveChanged(bool active) override;
};

} // namespace qm
