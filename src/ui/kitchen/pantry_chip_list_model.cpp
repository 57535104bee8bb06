/*
 * Answers QML's questions about each finished dish's chip by role. Whether a customer wants the
 * dish decides both the border and the text colour, so the two change together.
 */
#include "ui/kitchen/pantry_chip_list_model.h"

#include "panels/spoken_names.h"
#include "panels/theme.h"
#include "ui/theme_colour.h"

#include <QColor>
#include <QString>

namespace qm {

namespace {

// A dish somebody at the counter waits for is picked out in green.
QColor borderOf(const PantryChip& chip)
{
    // The wanted border is the success colour at 0.35 opacity; other chips get the hairline colour
    // as the theme has it.
    return chip.wanted ? themeColour(theme::kSuccess, 0.35) : themeColour(theme::kHairline);
}

} // namespace

QHash<int, QByteArray> PantryChipListModel::roleNames() const
{
    return {{EmojiRole, "emoji"},   {CountRole, "count"},           {WantedRole, "wanted"},
            {BorderRole, "edge"}, {TextColourRole, "textColour"}, {SpokenRole, "spoken"}};
}

QVariant PantryChipListModel::valueOf(const PantryChip& chip, int role) const
{
    switch (role) {
    case EmojiRole: return QString::fromStdString(chip.emoji);
    case CountRole: return QString::fromStdString(chip.count);
    case WantedRole: return chip.wanted;
    case BorderRole: return borderOf(chip);
    case TextColourRole: return themeColour(chip.wanted ? theme::kSuccess : theme::kText);
    // Composed only while the spoken flag is set, otherwise an empty string.
    case SpokenRole: return spoken() ? QString::fromStdString(spokenName(chip)) : QString{};
    default: return {};
    }
}

} // namespace qm
