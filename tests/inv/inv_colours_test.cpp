// The value colours that say what a number is (a price, a gain, a count, a
// quest's reward), read back from the drawn window of a farm well into the game.
#include "inv/inv_view_fixture.h"
#include "support/painted_colour.h"

#include <QColor>
#include <QImage>

#include <string>
#include <vector>

namespace qm::test {
namespace {

TEST_F(InvViewTest, ValuesAreDrawnInTheColourOfWhatTheyAre)
{
    GameState state = farm();
    state.inventory.stock = Bag{{"carrot", 11}};
    state.inventory.items = Bag{{"dynamite", 2}};
    state.inventory.pantry = Bag{{"onion_soup", 2}};
    play(state);
    show();
    const QImage image = m_scene->grabWindow();

    struct Case {
        std::string label;
        QColor colour;
    };
    const std::vector<Case> cases{
        {"balance · lv 1", QColor{"#F2CC60"}}, // money held: yellow
        {"Water 5×", QColor{"#79C0FF"}},       // a quest's reward: blue
        {"Carrot", QColor{"#C9D1D9"}},         // a count: bright
        {"Blast charge", QColor{"#F2CC60"}},   // a scrap price: yellow
        {"Onion soup", QColor{"#7EE787"}},     // what a dish brings: green
    };
    const std::vector<QColor> all{QColor{"#F2CC60"}, QColor{"#79C0FF"}, QColor{"#C9D1D9"}, QColor{"#7EE787"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QQuickItem* row = rowLabelled(c.label);
        ASSERT_NE(row, nullptr);
        const QQuickItem* value = findItem(row->parentItem(), QStringLiteral("value"));
        ASSERT_NE(value, nullptr);
        EXPECT_TRUE(paintedIn(image, *value, c.colour));
        // And in no other colour that carries meaning.
        for (const QColor& other : all) {
            if (other != c.colour) {
                EXPECT_FALSE(paintedIn(image, *value, other)) << other.name().toStdString();
            }
        }
    }
}

} // namespace
} // namespace qm::test
