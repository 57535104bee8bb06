#pragma once

#include "support/garden_fixture.h"
#include "support/scene_fixture.h"
#include "ui/garden/garden_panel_model.h"

#include <QImage>
#include <QQmlEngine>

namespace qm::test {

// The garden panel in a real window on a new game in a HOME of its own. A
// test lays out the field it needs, shows the panel and clicks its items.
class GardenViewTest : public SceneTest {
protected:
    // A field of 24 empty fresh loam plots resting since now, nothing owned.
    [[nodiscard]] static GameState field(std::size_t plots = 24)
    {
        GameState state = gardenState(plots);
        for (PlotSlot& slot : state.slots) slot.moodAt = gardenNow;
        return state;
    }

    void show() { showSettled(QStringLiteral(QM_GARDEN_SCENE)); }

    [[nodiscard]] GardenPanelModel* panel() const { return m_scene->rootObject()->findChild<GardenPanelModel*>(); }
};

} // namespace qm::test
