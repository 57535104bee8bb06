/*
 * Turns a burner row into texts, flags and colours for its delegate. The colours are worked out
 * here from the row's idle, done, burned and success flags by three small helpers, and valueOf
 * hands them out beside the plain fields. Because the base model compares valueOf's answers, a
 * flag that flips also signals the colours that change with it.
 */
#include "ui/kitchen/burner_list_model.h"

#include "panels/spoken_names.h"
#include "panels/theme.h"
#include "ui/theme_colour.h"

#include <QColor>
#include <QString>

namespace qm {

namespace {

// The box glows red for a burned dish, green for a good one, amber on the fire.
QColor fillOf(const BurnerRow& row)
{
    // The order decides: idle wins over everything and burned wins over success. A row with none
    // of the three flags gets the cooking colour, whatever done says.
    if (row.idle) return themeColour(theme::kVeil, 0.4);
    if (row.burned) return themeColour(theme::kBurnerBurned);
    if (row.success) return themeColour(theme::kBurnerGood);
    return themeColour(theme::kBurnerCooking);
}

// A finished dish's edge stands out more than one still cooking.
QColor borderOf(const BurnerRow& row)
{
    if (row.idle) return themeColour(theme::kHairline);
    // The accent is the same in both cases; only its opacity moves, from 0.22 while cooking to 0.5
    // when done.
    return themeColour(row.accentColour, row.done ? 0.5 : 0.22);
}

QColor textOf(const BurnerRow& row, std::string_view notDone)
{
    // Once done, the dish and its status share the accent; before that each falls back to the
    // colour its caller passes.
    return row.done ? themeColour(row.accentColour) : themeColour(notDone);
}

} // namespace

QHash<int, QByteArray> BurnerListModel::roleNames() const
{
    // BorderRole reaches QML as "edge", so delegates must bind to that name.
    return {{TitleRole, "title"},       {IdleRole, "idle"},         {DishRole, "dish"},
            {DoneRole, "done"},         {BurnedRole, "burned"},     {SuccessRole, "success"},
            {ProgressRole, "progress"}, {FillRole, "fill"},         {BorderRole, "edge"},
            {DishColourRole, "dishColour"}, {StatusRole, "status"}, {StatusColourRole, "statusColour"},
            {ClickableRole, "clickable"}, {SpokenRole, "spoken"}};
}

QVariant BurnerListModel::valueOf(const BurnerRow& row, int role) const
{
    switch (role) {
    case TitleRole: return QString::fromStdString(row.title);
    case IdleRole: return row.idle;
    // An idle burner gives an empty text, not the lone space that joining an empty emoji and name
    // would leave.
    case DishRole: return row.idle ? QString{} : QString::fromStdString(row.emoji + " " + row.name);
    case DoneRole: return row.done;
    case BurnedRole: return row.burned;
    case SuccessRole: return row.success;
    case ProgressRole: return row.progress;
    case FillRole: return fillOf(row);
    case BorderRole: return borderOf(row);
    case DishColourRole: return textOf(row, theme::kBright);
    case StatusRole: return QString::fromStdString(row.status);
    case StatusColourRole: return textOf(row, theme::kDim);
    case ClickableRole: return row.click.clickable();
    case SpokenRole: return spoken() ? QString::fromStdString(spokenName(row)) : QString{};
    default: return {};
    }
}

} // namespace qm
