#pragma once

#include "support/panel_view_fixture.h"
#include "support/world_fixture.h"

#include <QQuickItem>

#include <string>

namespace qm::test {

// The shop, tools or kitchen panel in a real window on a game in a HOME of its own.
class PanelSceneTest : public PanelViewTest {
protected:
    // A quiet farm at the clock's now: nothing held, `credits` in hand.
    [[nodiscard]] GameState farm(std::int64_t credits = 28) const
    {
        GameState state = quietFarm(m_clock.nowMs());
        state.credits = credits;
        return state;
    }

    // Shows `panel` ("shop", "tools" or "kitchen") with the game as it is.
    void show(const std::string& panel)
    {
        showSettled(QStringLiteral(QM_PANEL_SCENE));
        m_scene->rootObject()->setProperty("panel", QString::fromStdString(panel));
        settle();
    }

    // Clicks the sub-tab `id` as a player would.
    void clickSubtab(const std::string& id) { click("subtab-" + id); }

    // The last line typed or clicked, as the history keeps it.
    [[nodiscard]] std::string lastCommand() const
    {
        const auto& history = m_controller->history();
        return history.empty() ? std::string{} : history.back();
    }
};

} // namespace qm::test
