/*
 * Draws a panel's sub-tabs as buttons whose colours follow from two facts, whether the button is
 * selected and where it stands. showSubtabs works both out for every tab and hands the buttons to
 * the inherited show; valueOf derives the colours on reading. A click sends the tab's own action
 * to the callback, and the selection moves only when showSubtabs is next called with another
 * current id.
 */
#include "ui/panels/subtab_list_model.h"

#include "panels/theme.h"
#include "ui/theme_colour.h"

#include <QColor>
#include <QString>

#include <utility>
#include <vector>

namespace qm {

namespace {

QColor accentOf(const SubtabButton& button)
{
    return QColor::fromString(QLatin1StringView{PanelSubtabs::accentFor(button.position)});
}

// The selected button's border in its accent; the yellow one a little stronger to read as well as the green.
QColor borderOf(const SubtabButton& button)
{
    if (!button.selected) return themeColour(theme::kHairline);
    QColor border = accentOf(button);
    border.setAlphaF(button.position == 0 ? 0.35F : 0.45F);
    return border;
}

QColor fillOf(const SubtabButton& button)
{
    // Unselected buttons have no fill; the selected one gets a faint wash of its accent at 0.08
    // opacity.
    if (!button.selected) return QColor{Qt::transparent};
    QColor fill = accentOf(button);
    fill.setAlphaF(0.08F);
    return fill;
}

} // namespace

SubtabListModel::SubtabListModel(Perform perform, QObject* parent)
    : RowListModel{parent}
    , m_perform{std::move(perform)}
{
}

QHash<int, QByteArray> SubtabListModel::roleNames() const
{
    return {{SubtabIdRole, "subtabId"},       {LabelRole, "label"},          {SelectedRole, "selected"},
            {BorderColourRole, "borderColour"}, {FillColourRole, "fillColour"}, {LabelColourRole, "labelColour"}};
}

void SubtabListModel::showSubtabs(const PanelSubtabs& subtabs)
{
    std::vector<SubtabButton> buttons;
    for (std::size_t at = 0; at < subtabs.tabs.size(); ++at) {
        // With the second of three tabs current, the buttons carry selected false, true, false and
        // positions 0, 1, 2; if no id matches the current one, none is selected.
        buttons.push_back({subtabs.tabs[at], subtabs.tabs[at].id == subtabs.current, at});
    }
    show(std::move(buttons));
}

void SubtabListModel::click(int row)
{
    const SubtabButton* button = at(row);
    // A number without a button, or a model given no callback, makes the click do nothing.
    if (button == nullptr || !m_perform) return;
    // A copy: carrying it out rebuilds the buttons it came from.
    const PanelAction action = button->tab.click;
    m_perform(action);
}

QVariant SubtabListModel::valueOf(const SubtabButton& button, int role) const
{
    switch (role) {
    case SubtabIdRole: return QString::fromStdString(button.tab.id);
    case LabelRole: return QString::fromStdString(button.tab.label);
    case SelectedRole: return button.selected;
    case BorderColourRole: return borderOf(button);
    case FillColourRole: return fillOf(button);
    case LabelColourRole: return themeColour(button.selected ? theme::kBright : theme::kDim);
    default: return {};
    }
}

} // namespace qm
