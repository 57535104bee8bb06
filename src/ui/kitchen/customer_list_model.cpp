/*
 * Turns the counter's customer cards into rows that QML reads by role name. showCards gives each
 * card a key and hands the entries to the inherited show; valueOf then answers for one role of one
 * entry, turning UTF-8 strings into QString and theme colours into QColor. The spoken text depends
 * on the model's spoken flag as well as on the card.
 */
#include "ui/kitchen/customer_list_model.h"

#include "panels/spoken_names.h"
#include "ui/theme_colour.h"

#include <QColor>
#include <QString>

#include <map>

namespace qm {

QHash<int, QByteArray> CustomerListModel::roleNames() const
{
    return {{FaceRole, "face"},
            {NameRole, "name"},
            {DishEmojiRole, "dishEmoji"},
            {DishRole, "dish"},
            {QuantityRole, "quantity"},
            {WantedRole, "wanted"},
            {PayRole, "pay"},
            {ReadyRole, "ready"},
            {PatienceRole, "patience"},
            {BorderRole, "edge"},
            {StatusWordsRole, "statusWords"},
            {StatusTimeRole, "statusTime"},
            {StatusRole, "status"},
            {SpokenRole, "spoken"}};
}

void CustomerListModel::showCards(const std::vector<CustomerCard>& cards)
{
    // Ids come from the save; a hand-edited one may repeat them, so twins are numbered.
    std::vector<CustomerEntry> entries;
    std::map<std::string, int> seen;
    for (const CustomerCard& card : cards) {
        // The post-increment yields how many earlier cards had this id, so the ids a, a, b get the
        // keys a, a#1, b, and the first of the twins keeps its bare id.
        const int twin = seen[card.id]++;
        entries.push_back({twin == 0 ? card.id : card.id + "#" + std::to_string(twin), card});
    }
    show(std::move(entries));
}

QVariant CustomerListModel::valueOf(const CustomerEntry& entry, int role) const
{
    const CustomerCard& card = entry.card;
    switch (role) {
    case FaceRole: return QString::fromStdString(card.face);
    case NameRole: return QString::fromStdString(card.name);
    case DishEmojiRole: return QString::fromStdString(card.dishEmoji);
    case DishRole: return QString::fromStdString(card.dish);
    case QuantityRole: return QString::fromStdString(card.quantity);
    case WantedRole: return QString::fromStdString(card.wanted());
    case PayRole: return QString::fromStdString(card.pay);
    case ReadyRole: return card.ready;
    case PatienceRole: return card.patience;
    case BorderRole: return themeColour(card.borderColour, card.borderOpacity);
    case StatusWordsRole: return QString::fromStdString(card.statusWords);
    case StatusTimeRole: return QString::fromStdString(card.statusTime);
    case StatusRole: return QString::fromStdString(card.status());
    // The spoken name is composed on reading; with nobody listening the role still answers with a
    // string, so its type stays the same.
    case SpokenRole: return spoken() ? QString::fromStdString(spokenName(card)) : QString{};
    default: return {};
    }
}

} // namespace qm
