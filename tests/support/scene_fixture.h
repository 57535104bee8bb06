#pragma once

#include "support/model_testers.h"
#include "support/quick_items.h"
#include "terminal/terminal_fixture.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <cstdint>
#include <string>
#include <utility>

namespace qm::test {

// A panel of the game in a real window on a game in a HOME of its own: the
// test puts the game it needs in place, shows the scene and clicks its items.
class SceneTest : public TerminalTest {
protected:
    // Puts a prepared game in place of the running one, as a load would:
    // nothing is selected.
    void play(GameState state)
    {
        m_controller->context().state = std::move(state);
        m_controller->context().selectedSeed.reset();
        notifyScreen();
    }

    void afterNotify() override { settle(); }

    // One beat of the world clock, `ms` after the last.
    void tick(std::int64_t ms = 1000)
    {
        m_clock.advance(ms);
        m_timer.onTick();
        settle();
    }

    void showSettled(const QString& path)
    {
        showScene(path);
        // The pointer starts off every item. Qt drops a move to where the
        // pointer already is, and a test before this one in the same run may
        // have left it on the very plot this one hovers.
        QTest::mouseMove(m_scene.get(), QPoint{-1, -1});
        settle();
    }

    // Runs what the screen left for later: lists lay out their new and gone
    // rows when polished, and gone delegates are deleted later.
    void settle()
    {
        for (int round = 0; round < 3; ++round) {
            QCoreApplication::processEvents();
            if (m_scene && m_scene->rootObject()) polish(m_scene->rootObject());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        if (m_scene && m_scene->rootObject()) checkModelsUnder(m_scene->rootObject());
    }

    static void polish(QQuickItem* item)
    {
        item->ensurePolished();
        for (QQuickItem* child : item->childItems()) polish(child);
    }

    [[nodiscard]] QQuickItem* item(const std::string& name) const
    {
        return findItem(m_scene->rootObject(), QString::fromStdString(name));
    }

    // The centre of an item in window coordinates.
    [[nodiscard]] static QPoint centreOf(const QQuickItem& target)
    {
        return target.mapToScene(QPointF{target.width() / 2, target.height() / 2}).toPoint();
    }

    // The centre of a named item in window coordinates.
    [[nodiscard]] QPoint centreOf(const std::string& name) const
    {
        const QQuickItem* target = item(name);
        EXPECT_NE(target, nullptr) << name;
        return target != nullptr ? centreOf(*target) : QPoint{};
    }

    void click(const std::string& name, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(m_scene.get(), Qt::LeftButton, modifiers, centreOf(name));
        settle();
    }

    void click(const QQuickItem& target, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(m_scene.get(), Qt::LeftButton, modifiers, centreOf(target));
        settle();
    }

    [[nodiscard]] const LogLine& lastLine() const { return logLines().back(); }
};

} // namespace qm::test
