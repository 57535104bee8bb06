#pragma once

#include "support/controller_fixture.h"
#include "support/model_testers.h"
#include "support/quick_items.h"
#include "ui/game_session.h"

#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace qm::test {

// The game's whole window in real QML on the offscreen platform: a new game
// in a HOME of its own, its screen clicked, typed at and ticked by real events.
class ShellWindowTest : public GameControllerTest {
protected:
    void SetUp() override
    {
        GameControllerTest::SetUp();
        bootNewGame();
        m_shell.calls.clear();
        m_session = std::make_unique<GameSession>(*m_controller, m_shell);
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
        m_view->setResizeMode(QQuickView::SizeRootObjectToView);
        m_view->setInitialProperties({{QStringLiteral("session"), QVariant::fromValue(m_session.get())}});
        m_view->setSource(QUrl{QStringLiteral("qrc:/qt/qml/Quillmoss/QuillmossApp.qml")});
        ASSERT_EQ(m_view->status(), QQuickView::Ready);
        m_view->resize(520, 540);
        m_view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_view.get()));
        settle();
    }

    void TearDown() override
    {
        m_view.reset();
        m_session.reset();
        GameControllerTest::TearDown();
    }

    [[nodiscard]] QQuickItem* item(const QString& name) const
    {
        return findItem(m_view->rootObject(), name);
    }

    // Runs what is pending and lays out the rows and columns as a frame would.
    void settle()
    {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            polishAll(m_view->rootObject());
        }
        checkModelsUnder(m_view->rootObject());
    }

    static void polishAll(QQuickItem* shown)
    {
        shown->ensurePolished();
        for (QQuickItem* child : shown->childItems()) polishAll(child);
    }

    // The centre of an item, in window coordinates.
    [[nodiscard]] QPoint centreOf(QQuickItem* shown) const
    {
        return shown->mapToScene(QPointF{shown->width() / 2, shown->height() / 2}).toPoint();
    }

    // One key pressed and let go, then what it set going.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(m_view.get(), key, modifiers);
        settle();
    }

    // The world clock's beat, as the window's timer gives it.
    void tick()
    {
        m_timer.onTick();
        settle();
    }

    std::unique_ptr<GameSession> m_session{};
    std::unique_ptr<QQuickView> m_view{};
};

} // namespace qm::test
