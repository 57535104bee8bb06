#pragma once

#include "support/panel_view_fixture.h"
#include "support/world_fixture.h"
#include "ui/panels/list_panel_model.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qm::test {

// The inventory panel in a real window on a game in a HOME of its own.
class InvViewTest : public PanelViewTest {
protected:
    // A quiet farm at the clock's now with nothing held, 28$ and a quest that
    // stays put while the test looks.
    [[nodiscard]] GameState farm() const
    {
        GameState state = quietFarm(m_clock.nowMs());
        state.credits = 28;
        state.quest = QuestState{"water", std::nullopt, 5, 40, 12, "Water 5×", 2, "water-1"};
        return state;
    }

    // The farm with no quest while the next one is `left` ms away.
    [[nodiscard]] GameState farmAwaitingQuest(std::int64_t left) const
    {
        GameState state = farm();
        state.quest.reset();
        state.questReadyAt = m_clock.nowMs() + left;
        return state;
    }

    void show() { showSettled(QStringLiteral(QM_INV_SCENE)); }

    [[nodiscard]] ListPanelModel* panel() const { return m_scene->rootObject()->findChild<ListPanelModel*>(); }

    [[nodiscard]] std::vector<DrawnBlock> drawn() const { return blocksIn("invList"); }
    [[nodiscard]] std::vector<std::string> drawnLines() const { return linesIn("invList"); }
    [[nodiscard]] QQuickItem* rowLabelled(const std::string& label) const { return rowIn("invList", label); }
};

} // namespace qm::test
