// The kitchen's cook tab in real QML: burners cooking, ready and burned, the
// recipes with their locks and missing crops, and every click carried out by
// the controller as the typed command would be.
#include "panels/panel_scene_fixture.h"
#include "support/kitchen_fixture.h"
#include "support/list_signals.h"
#include "support/painted_colour.h"

#include "game/slot_args.h"
#include "ui/kitchen/kitchen_panel_model.h"

#include <QColor>
#include <QImage>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qm::test {
namespace {

// Opens the kitchen on a farm whose burners a test chooses, then reads the drawn items back.
// kitchenWith only builds a state; nothing shows it until the test hands it to play.
class KitchenCookTest : public PanelSceneTest {
protected:
    // The farm with its two burners as given.
    [[nodiscard]] GameState kitchenWith(std::optional<BurnerJob> first, std::optional<BurnerJob> second) const
    {
        GameState state = farm();
        // Six grass cover the three that fodder takes, while one carrot is two short of the three
        // for juice, so a recipe of each kind is at hand.
        state.inventory.stock = Bag{{"grass", 6}, {"carrot", 1}};
        state.kitchen.burners = {std::move(first), std::move(second)};
        return state;
    }

    // Empty both when the part is missing and when it is hidden.
    [[nodiscard]] std::string burnerText(int index, const char* part) const
    {
        const QQuickItem* text = findItem(item("burner-" + std::to_string(index)), QString::fromLatin1(part));
        return text != nullptr && text->isVisible() ? text->property("text").toString().toStdString() : "";
    }

    // Milliseconds of the fixture's clock. Jobs are placed around it, so that the times left come
    // out as exact texts.
    [[nodiscard]] std::int64_t now() const { return m_clock.nowMs(); }
};

TEST_F(KitchenCookTest, NewGame_BurnersIdle_ThenTheHint_ThenEveryRecipe)
{
    show("kitchen");

    const std::vector<std::string> lines = linesIn("cookList");
    // Stops the test here when lines are missing, since begin() + 6 below would run past the end
    // of a shorter list.
    ASSERT_GE(lines.size(), 6U);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
              (std::vector<std::string>{
                  "# BURNERS · 2 · COOK 50%",
                  "_ more burners unlock as you level · dishes can burn without cook skill",
                  "# RECIPES",
                  "🥣 Field fodder [🌱6/3] +~10$",
                  "🍵 Clover tea [\u2618\uFE0F2/2] +~12$",
                  "🧃 Carrot juice [🥕1/3] +~18$",
              }));
    EXPECT_EQ(lines.back(), "🍛 Coconut curry [🔒 lv35] —");
    for (int burner = 0; burner < 2; ++burner) {
        EXPECT_EQ(burnerText(burner, "burnerStatus"), "idle");
        EXPECT_EQ(burnerText(burner, "burnerDish"), "");
    }
}

TEST_F(KitchenCookTest, RecipeRows_LockedFadedAndOnlyLogged_ShortOfCropsFadedLessButStillCooks)
{
    GameState state = farm();
    state.inventory.stock = Bag{{"grass", 6}, {"carrot", 1}};
    play(state);
    show("kitchen");

    // The space before the label and the " [" after it keep a part of a longer word from matching.
    // Without a match the test is marked failed but goes on with an empty block.
    const auto rowNamed = [this](const std::string& label) {
        for (const DrawnBlock& block : blocksIn("cookList")) {
            if (block.line.find(" " + label + " [") != std::string::npos) return block;
        }
        ADD_FAILURE() << "no row " << label;
        return DrawnBlock{};
    };
    EXPECT_DOUBLE_EQ(rowNamed("Field fodder").opacity, 1.0);
    EXPECT_DOUBLE_EQ(rowNamed("Carrot juice").opacity, 0.45);
    EXPECT_DOUBLE_EQ(rowNamed("Onion soup").opacity, 0.62);

    const std::size_t historyBefore = m_controller->history().size();
    // A locked row logs its reason without running a command, so the history must keep its length.
    click(*rowIn("cookList", "Onion soup"));
    EXPECT_EQ(m_controller->history().size(), historyBefore);
    EXPECT_EQ(lastLine(), (LogLine{"🍜 locked — farmer lv 2", "warning"}));

    // Short of carrots the click still cooks: the command says what is missing.
    click(*rowIn("cookList", "Carrot juice"));
    EXPECT_EQ(lastCommand(), "cook carrot_juice");
    // One carrot falls short of three, so the command leaves the burner empty and the fodder below
    // can still take it.
    EXPECT_FALSE(m_controller->state().kitchen.burners[0].has_value());

    click(*rowIn("cookList", "Field fodder"));
    EXPECT_EQ(lastCommand(), "cook fodder");
    ASSERT_TRUE(m_controller->state().kitchen.burners[0].has_value());
    EXPECT_EQ(burnerText(0, "burnerDish"), "🥣 Field fodder");
}

TEST_F(KitchenCookTest, ACookingBurnerTakesNoClick_ReadyAndBurnedOnesClaim)
{
    const std::int64_t t = now();
    // The first dish has 90 of its 120 seconds left; the second ended a millisecond ago, and its
    // last argument, true, makes it come out ready rather than burned.
    play(kitchenWith(burnerJob("fodder", t - 30'000, t + 90'000), burnerJob("clover_tea", t - 60'000, t - 1, true)));
    show("kitchen");

    EXPECT_EQ(burnerText(0, "burnerStatus"), formatDur(90'000));
    EXPECT_EQ(burnerText(1, "burnerStatus"), "READY · click claim");
    const std::size_t historyBefore = m_controller->history().size();
    click("burner-0");
    EXPECT_EQ(m_controller->history().size(), historyBefore);
    EXPECT_TRUE(m_controller->state().kitchen.burners[0].has_value());

    click("burner-1");
    // Items count burners from 0 and the command from 1, so burner-1 becomes claim 2.
    EXPECT_EQ(lastCommand(), "claim 2");
    EXPECT_EQ(m_controller->state().inventory.pantry.get("clover_tea"), 1);
    EXPECT_EQ(burnerText(1, "burnerStatus"), "idle");

    // Burned: the claim throws it away.
    play(kitchenWith(burnerJob("fodder", t - 60'000, t - 1, false), std::nullopt));
    EXPECT_EQ(burnerText(0, "burnerStatus"), "BURNED · click to toss");
    click("burner-0");
    EXPECT_EQ(lastCommand(), "claim 1");
    EXPECT_FALSE(m_controller->state().kitchen.burners[0].has_value());
    EXPECT_EQ(m_controller->state().inventory.pantry.get("fodder"), 0);
}

TEST_F(KitchenCookTest, ASecondOnTheFire_MovesTheBarAndTheTimeOnly_ThenTheDishTurnsReady)
{
    const std::int64_t t = now();
    // Two seconds are left: the first tick keeps the dish cooking, the second finishes it.
    play(kitchenWith(burnerJob("fodder", t - 30'000, t + 2'000, true), std::nullopt));
    show("kitchen");
    KitchenPanelModel* kitchen = m_scene->rootObject()->findChild<KitchenPanelModel*>();
    ASSERT_NE(kitchen, nullptr);
    // Kept to compare after each tick: the same pointer means the row was updated in place and not
    // rebuilt.
    QQuickItem* burner = item("burner-0");
    // Created after the panel is shown and before the tick, so they hold only what happens from
    // the tick on.
    ListSignals burners{kitchen->burners()};
    ListSignals recipes{kitchen->recipes()};

    tick();

    EXPECT_TRUE(burners.inserted.isEmpty());
    EXPECT_TRUE(burners.removed.isEmpty());
    EXPECT_FALSE(burners.reshaped());
    // Row 0 may change these two roles; the idle row 1 has no entry, so any change to it fails.
    const std::map<int, std::set<std::string>> moved{{0, {"progress", "status"}}};
    EXPECT_EQ(burners.changedRoles(*kitchen->burners()), moved);
    EXPECT_TRUE(recipes.changed.isEmpty());
    EXPECT_EQ(item("burner-0"), burner);

    tick(1'000);
    EXPECT_EQ(burnerText(0, "burnerStatus"), "READY · click claim");
    EXPECT_EQ(item("burner-0"), burner);
}

TEST_F(KitchenCookTest, BarsAreDrawnInTheirOutcomesColours)
{
    const std::int64_t t = now();
    // Both jobs share dish and times and differ only in the last argument, so a difference in
    // colour can come from the outcome alone.
    play(kitchenWith(burnerJob("fodder", t - 60'000, t - 1, true), burnerJob("fodder", t - 60'000, t - 1, false)));
    show("kitchen");
    const QImage image = m_scene->grabWindow();

    const QQuickItem* ready = findItem(item("burner-0"), QStringLiteral("burnerBar"));
    const QQuickItem* burned = findItem(item("burner-1"), QStringLiteral("burnerBar"));
    ASSERT_NE(ready, nullptr);
    ASSERT_NE(burned, nullptr);
    EXPECT_TRUE(paintedIn(image, *ready, QColor{"#7EE787"}));
    // Looking for the other colour too catches a bar that paints both.
    EXPECT_FALSE(paintedIn(image, *ready, QColor{"#FF7B72"}));
    EXPECT_TRUE(paintedIn(image, *burned, QColor{"#FF7B72"}));
    EXPECT_FALSE(paintedIn(image, *burned, QColor{"#7EE787"}));
}

} // namespace
} // namespace qm::test
