#pragma once

#include "support/controller_fixture.h"
#include "ui/game_session.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>
#include <string>

namespace qm::test {

// A new game in a HOME of its own with the session the screen is given.
class TerminalTest : public GameControllerTest {
protected:
    void SetUp() override
    {
        GameControllerTest::SetUp();
        bootNewGame();
        m_session = std::make_unique<GameSession>(*m_controller, m_shell);
    }

    void TearDown() override
    {
        // The screen goes before the session it binds to.
        m_scene.reset();
        m_session.reset();
        GameControllerTest::TearDown();
    }

    // A QML scene of the game's module, given the session, shown in a window of its own.
    void showScene(const QString& path) { showScene(QUrl::fromLocalFile(path)); }
    void showScene(const QUrl& source)
    {
        m_scene = std::make_unique<QQuickView>();
        m_scene->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_scene->setInitialProperties({{QStringLiteral("session"), QVariant::fromValue(m_session.get())}});
        m_scene->setSource(source);
        ASSERT_EQ(m_scene->status(), QQuickView::Ready);
        m_scene->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_scene.get()));
    }

    [[nodiscard]] TerminalLog& log() { return m_controller->context().log; }

    // Lines as the game logs them, then the screen is told, as after a command.
    void appendLines(int count, const std::string& style = "dim")
    {
        for (int i = 0; i < count; ++i) log().log("line " + std::to_string(++m_lineNumber), style);
        notifyScreen();
    }

    // A notification that changes nothing, like a quiet beat of the world clock.
    void notifyScreen()
    {
        m_controller->setView(m_controller->context().view);
        afterNotify();
    }

    // What the screen does after hearing the game, before the test looks.
    virtual void afterNotify() {}

    std::unique_ptr<GameSession> m_session{};
    std::unique_ptr<QQuickView> m_scene{};
    int m_lineNumber{0};
};

} // namespace qm::test
