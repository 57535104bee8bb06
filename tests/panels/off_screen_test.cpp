// A window hidden or minimised all day: the world clock keeps the game going
// and saving, the screen's lists are left alone, and showing the window
// brings everything up to date at once.
#include "panels/panel_scene_fixture.h"
#include "support/kitchen_fixture.h"
#include "support/list_signals.h"

#include "ui/kitchen/kitchen_panel_model.h"

namespace qm::test {
namespace {

TEST_F(PanelSceneTest, OffScreen_TheGameGoesOnUnseen_ShowingCatchesUpAtOnce)
{
    const std::int64_t t = m_clock.nowMs();
    GameState state = farm();
    state.kitchen.burners = {burnerJob("fodder", t - 30'000, t + 3'000, true), std::nullopt};
    play(state);
    show("kitchen");
    KitchenPanelModel* kitchen = m_scene->rootObject()->findChild<KitchenPanelModel*>();
    ASSERT_NE(kitchen, nullptr);
    const QQuickItem* status = findItem(item("burner-0"), QStringLiteral("burnerStatus"));
    ASSERT_NE(status, nullptr);
    const QString before = status->property("text").toString();
    ListSignals burners{kitchen->burners()};

    m_session->setOnScreen(false);
    for (int second = 0; second < 5; ++second) tick();

    // The dish got done and the game said so, unseen.
    EXPECT_TRUE(logHas("🍳 burner 1 ready: 🥣 Field fodder — claim")) << lastLine().text;
    EXPECT_TRUE(burners.changed.isEmpty());
    EXPECT_EQ(status->property("text").toString(), before);

    m_session->setOnScreen(true);
    settle();
    EXPECT_EQ(status->property("text").toString().toStdString(), "READY · click claim");
}

} // namespace
} // namespace qm::test
