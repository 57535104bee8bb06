#pragma once

#include "support/garden_fixture.h"
#include "support/quick_items.h"
#include "terminal/terminal_fixture.h"
#include "ui/garden/garden_panel_model.h"

#include <QCoreApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>

#include <memory>
#include <string>

namespace qm::test {

// The garden panel in a real window on a new game in a HOME of its own. A
// test lays out the field it needs, shows the panel and clicks its items.
class GardenViewTest : public TerminalTest {
protected:
    // A field of 24 empty fresh loam plots resting since now, nothing owned.
    [[nodiscard]] static GameState field(std::size_t plots = 24)
    {
        GameState state = gardenState(plots);
        for (PlotSlot& slot : state.slots) slot.moodAt = gardenNow;
        return state;
    }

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

    void show()
    {
        showScene(QStringLiteral(QM_GARDEN_SCENE));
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

    [[nodiscard]] GardenPanelModel* panel() const { return m_scene->rootObject()->findChild<GardenPanelModel*>(); }

    // The centre of a named item in window coordinates.
    [[nodiscard]] QPoint centreOf(const std::string& name) const
    {
        const QQuickItem* target = item(name);
        EXPECT_NE(target, nullptr) << name;
        if (target == nullptr) return {};
        return target->mapToScene(QPointF{target->width() / 2, target->height() / 2}).toPoint();
    }

    void click(const std::string& name)
    {
        QTest::mouseClick(m_scene.get(), Qt::LeftButton, Qt::NoModifier, centreOf(name));
        settle();
    }

    [[nodiscard]] const LogLine& lastLine() const { return logLines().back(); }
};

} // namespace qm::test
