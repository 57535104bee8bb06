/*
 * Lays a panel's mixed blocks out as one list in which titles, empty lines and rows answer the
 * same set of roles. showList names each block through keyed, and the inherited show takes the
 * entries over; valueOf then picks the value function that fits the block's kind. click and
 * nextRow work on real rows alone and pass over the other kinds.
 */
#include "ui/panels/panel_list_model.h"

#include "l10n/text_case.h"
#include "panels/spoken_names.h"
#include "ui/qt_string.h"

#include <QColor>
#include <QString>

#include <map>
#include <utility>

namespace qm {

namespace {

// The prefix keeps the kinds apart, so a title and an empty line with the same text do not share a
// name.
std::string baseKey(const PanelBlock& block, const std::string& section)
{
    if (const auto* row = std::get_if<PanelRow>(&block)) return "row/" + section + "/" + row->emoji;
    if (const auto* title = std::get_if<PanelSection>(&block)) return "section/" + title->text;
    return "empty/" + std::get<PanelEmpty>(block).text;
}

// Declared ahead because titles and empty lines fall back on it for the roles they lack.
QVariant rowValue(const PanelRow& row, int role);

// Titles and empty lines answer a row's roles as a bare row would, so every
// delegate gets a value of its type.
QVariant sectionValue(const PanelSection& section, int role)
{
    switch (role) {
    case PanelListModel::KindRole: return PanelListModel::Section;
    // Capitals in both languages, Polish letters included.
    case PanelListModel::TextRole: return qtString(uppered(section.text));
    default: return rowValue(PanelRow{}, role);
    }
}

QVariant emptyValue(const PanelEmpty& empty, int role)
{
    switch (role) {
    case PanelListModel::KindRole: return PanelListModel::Empty;
    case PanelListModel::TextRole: return qtString(empty.text);
    default: return rowValue(PanelRow{}, role);
    }
}

QVariant rowValue(const PanelRow& row, int role)
{
    switch (role) {
    case PanelListModel::KindRole: return PanelListModel::Row;
    case PanelListModel::TextRole: return QString{};
    case PanelListModel::EmojiRole: return qtString(row.emoji);
    case PanelListModel::LabelRole: return qtString(row.label);
    case PanelListModel::MetaRole: return qtString(row.meta.value_or(""));
    case PanelListModel::MetaColourRole: return QColor::fromString(QLatin1StringView{row.metaColour()});
    case PanelListModel::ValueRole: return qtString(row.value);
    case PanelListModel::ValueColourRole: return QColor::fromString(qtString(row.valueColour));
    case PanelListModel::LockedRole: return row.locked;
    case PanelListModel::DisabledRole: return row.disabled;
    case PanelListModel::FadeRole: return row.opacity();
    case PanelListModel::TipRole: return qtString(row.tip.value_or(""));
    // valueOf answers this role itself for real rows, as only the model knows whether anybody
    // listens; here it serves titles and empty lines.
    case PanelListModel::SpokenRole: return QString{};
    default: return {};
    }
}

} // namespace

PanelListModel::PanelListModel(Perform perform, QObject* parent)
    : RowListModel{parent}
    , m_perform{std::move(perform)}
{
}

QHash<int, QByteArray> PanelListModel::roleNames() const
{
    return {{KeyRole, "key"},
            {KindRole, "kind"},
            {TextRole, "text"},
            {EmojiRole, "emoji"},
            {LabelRole, "label"},
            {MetaRole, "meta"},
            {MetaColourRole, "metaColour"},
            {ValueRole, "value"},
            {ValueColourRole, "valueColour"},
            {LockedRole, "locked"},
            {DisabledRole, "disabled"},
            {FadeRole, "fade"},
            {TipRole, "tip"},
            {SpokenRole, "spoken"}};
}

std::vector<PanelListEntry> PanelListModel::keyed(const PanelList& list)
{
    std::vector<PanelListEntry> entries;
    std::map<std::string, int> seen;
    std::string section;
    for (const PanelBlock& block : list) {
        // The section is updated before the key is made and holds until the next title; rows ahead
        // of the first title get an empty section name.
        if (const auto* title = std::get_if<PanelSection>(&block)) section = title->text;
        const std::string base = baseKey(block, section);
        // Counts earlier blocks with the same base: two rows with emoji x under the title Seeds
        // become row/Seeds/x and row/Seeds/x#1.
        const int twin = seen[base]++;
        entries.push_back({twin == 0 ? base : base + "#" + std::to_string(twin), block});
    }
    return entries;
}

void PanelListModel::showList(const PanelList& list)
{
    show(keyed(list));
}

void PanelListModel::click(int row, int modifiers)
{
    const PanelListEntry* entry = at(row);
    const auto* panelRow = entry != nullptr ? std::get_if<PanelRow>(&entry->block) : nullptr;
    // Numbers without an entry, titles, empty lines and a model given no callback all end here.
    if (panelRow == nullptr || !m_perform) return;
    const bool shiftHeld = (modifiers & Qt::ShiftModifier) != 0;
    // A copy: carrying it out rebuilds the rows it came from.
    const PanelAction action = panelRow->clickFor(shiftHeld);
    m_perform(action);
}

int PanelListModel::nextRow(int from, int step) const
{
    // A step of zero would test the same row for ever.
    if (step == 0) return -1;
    // In a list of title, row, row, starting from -1 with step 1 skips the title at 0 and returns
    // 1; from 1 with step -1 it meets only the title and returns -1.
    for (int row = from + step; row >= 0 && row < rowCount(); row += step) {
        if (std::holds_alternative<PanelRow>(at(row)->block)) return row;
    }
    return -1;
}

QVariant PanelListModel::valueOf(const PanelListEntry& entry, int role) const
{
    // Every kind has a key, so this is answered before the kinds part ways.
    if (role == KeyRole) return qtString(entry.key);
    if (const auto* row = std::get_if<PanelRow>(&entry.block)) {
        if (role == SpokenRole) return spoken() ? qtString(spokenName(*row)) : QString{};
        return rowValue(*row, role);
    }
    if (const auto* section = std::get_if<PanelSection>(&entry.block)) return sectionValue(*section, role);
    return emptyValue(std::get<PanelEmpty>(entry.block), role);
}

} // namespace qm
