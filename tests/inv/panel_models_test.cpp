// The lists every panel hands the screen: the names rows keep across
// rebuilds, the sub-tabs' look, and clicks going back with Shift read from
// the click.
#include "ui/panels/panel_list_model.h"
#include "ui/panels/subtab_list_model.h"

#include <gtest/gtest.h>

#include <QColor>

#include <string>
#include <vector>

namespace qm {
namespace {

// An action of a single log step. Its text serves as a mark, so that comparing actions tells which
// click was carried out.
PanelAction logs(const std::string& text)
{
    return PanelAction{{panel_step::Log{text, "dim"}}};
}

TEST(PanelListKeys, RowsGoBySectionAndEmoji_TwinsAreNumbered)
{
    // A row's key is built from its section and emoji, never its label, so a balance going from lv
    // 2 to lv 3 stays the same row. Before the first section that part is empty, hence "row//💰".
    // The second 🔒 under plants gets "#1", while the one under tools needs no number because its
    // section already sets it apart.
    const PanelList list{
        PanelRow{"💰", "balance · lv 2"},
        PanelSection{"plants"},
        PanelRow{"🥕", "Carrot"},
        PanelRow{"🔒", "Locked"},
        PanelRow{"🔒", "Locked"},
        PanelSection{"tools"},
        PanelRow{"🔒", "Locked"},
        PanelEmpty{"nothing"},
    };

    std::vector<std::string> keys;
    for (const PanelListEntry& entry : PanelListModel::keyed(list)) keys.push_back(entry.key);

    EXPECT_EQ(keys, (std::vector<std::string>{"row//💰", "section/plants", "row/plants/🥕", "row/plants/🔒",
                                              "row/plants/🔒#1", "section/tools", "row/tools/🔒", "empty/nothing"}));
}

TEST(PanelListClicks, ShiftAmongTheModifiersPicksTheBulkAction_OthersThePlainOne)
{
    struct Case {
        int row;
        int modifiers;
        std::vector<PanelAction> performed;
    };
    PanelRow both{"🥕", "Carrot"};
    both.click = logs("plain");
    both.shiftClick = logs("bulk");
    // No shiftClick is set here, so Shift on this row has to fall back to the plain action.
    PanelRow plainOnly{"💧", "Water"};
    plainOnly.click = logs("water");
    const PanelList list{PanelSection{"plants"}, both, plainOnly};
    // Shift is looked for as one flag among several: Shift with Control is not equal to Shift
    // alone, yet must still give the bulk action. An empty list of actions means that the callback
    // was never called.
    const std::vector<Case> cases{
        {1, Qt::NoModifier, {logs("plain")}},
        {1, Qt::ShiftModifier, {logs("bulk")}},
        {1, (Qt::ShiftModifier | Qt::ControlModifier).toInt(), {logs("bulk")}},
        {1, Qt::ControlModifier, {logs("plain")}},
        {2, Qt::ShiftModifier, {logs("water")}},
        // A title and rows past the end take no clicks.
        {0, Qt::NoModifier, {}},
        {3, Qt::NoModifier, {}},
        {-1, Qt::NoModifier, {}},
    };
    for (const Case& c : cases) {
        std::vector<PanelAction> performed;
        // The callback writes into the vector by reference, so the vector is declared before the
        // model and outlives it. Both are made anew for each case, which keeps earlier clicks out
        // of the comparison.
        PanelListModel model{[&performed](const PanelAction& action) { performed.push_back(action); }};
        model.showList(list);
        model.click(c.row, c.modifiers);
        EXPECT_EQ(performed, c.performed) << c.row << " " << c.modifiers;
    }
}

TEST(SubtabList, TheSelectedTabWearsItsAccent_GreenFirstYellowLater)
{
    struct Case {
        std::string current;
        // Border and fill of the buy and sell buttons.
        QColor buyBorder;
        QColor buyFill;
        QColor sellBorder;
        QColor sellFill;
    };
    // With eight digits Qt reads the alpha first: 1F is 31 of 255, about 12% opaque, over the grey
    // 8B949E.
    const QColor hairline{QColor::fromString("#1F8B949E")};
    const QColor none{Qt::transparent};
    // The alphas are given as fractions because QColor keeps 16 bits a channel and compares them
    // exactly. In eight bits 0.35 would become 89/255, about 0.349, and no longer be equal. The
    // first tab's border takes 0.35 and the second's 0.45; both fills take 0.08.
    const std::vector<Case> cases{
        {"buy", QColor::fromRgbF(0x7E / 255.F, 0xE7 / 255.F, 0x87 / 255.F, 0.35F),
         QColor::fromRgbF(0x7E / 255.F, 0xE7 / 255.F, 0x87 / 255.F, 0.08F), hairline, none},
        {"sell", hairline, none, QColor::fromRgbF(0xF2 / 255.F, 0xCC / 255.F, 0x60 / 255.F, 0.45F),
         QColor::fromRgbF(0xF2 / 255.F, 0xCC / 255.F, 0x60 / 255.F, 0.08F)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        std::vector<PanelAction> performed;
        SubtabListModel model{[&performed](const PanelAction& action) { performed.push_back(action); }};
        model.showSubtabs(PanelSubtabs{{{"buy", "buy", logs("to buy")}, {"sell", "sell", logs("to sell")}}, c.current});
        const auto role = [&model](int row, int role) { return model.data(model.index(row), role); };

        EXPECT_EQ(role(0, SubtabListModel::BorderColourRole).value<QColor>(), c.buyBorder);
        EXPECT_EQ(role(0, SubtabListModel::FillColourRole).value<QColor>(), c.buyFill);
        EXPECT_EQ(role(1, SubtabListModel::BorderColourRole).value<QColor>(), c.sellBorder);
        EXPECT_EQ(role(1, SubtabListModel::FillColourRole).value<QColor>(), c.sellFill);
        // Just one of the two tabs is selected, so the second must report the opposite of the
        // first.
        const bool buySelected = c.current == "buy";
        EXPECT_EQ(role(0, SubtabListModel::LabelColourRole).value<QColor>(),
                  QColor::fromString(buySelected ? "#C9D1D9" : "#6E7681"));
        EXPECT_EQ(role(1, SubtabListModel::SelectedRole).toBool(), !buySelected);

        // The click has to perform the tab's action in both cases, even when "sell" is the current
        // tab already.
        model.click(1);
        EXPECT_EQ(performed, (std::vector<PanelAction>{logs("to sell")}));
    }
}

} // namespace
} // namespace qm
