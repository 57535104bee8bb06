/*
 * Turns the status spans into list rows and updates them in place. show() cuts the spans into text
 * and emoji pieces, compares them with the old rows by position, then adds or removes rows at the
 * end. After the rows it rebuilds the tip and the spoken line from the same spans, signalling each
 * only when its string differs.
 */
#include "ui/shell/status_line_model.h"

#include "panels/emoji_runs.h"

#include <QColor>

#include <algorithm>

namespace qm {

int StatusLineModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_pieces.size());
}

QVariant StatusLineModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    const StatusPiece& piece = m_pieces[static_cast<std::size_t>(index.row())];
    switch (role) {
    case TextRole:
        return QString::fromStdString(piece.text);
    case ColourRole:
        return QColor::fromString(QString::fromStdString(piece.colour));
    case MediumRole:
        return piece.medium;
    case EmojiRole:
        return piece.emoji;
    default:
        return {};
    }
}

QHash<int, QByteArray> StatusLineModel::roleNames() const
{
    return {{TextRole, "piece"}, {ColourRole, "colour"}, {MediumRole, "medium"}, {EmojiRole, "emoji"}};
}

void StatusLineModel::show(const std::vector<StatusSpan>& spans, const std::optional<std::string>& soonest)
{
    std::vector<StatusPiece> pieces;
    for (const StatusSpan& span : spans) {
        for (TextRun& run : splitEmojiRuns(span.text)) {
            // The run's text is moved out, but colour and medium are copied because one span may
            // give several runs.
            pieces.push_back({std::move(run.text), span.colour, span.medium, run.emoji});
        }
    }
    // Rows present both before and after are compared one by one; the rest is growth or shrinkage.
    // With 5 old and 3 new pieces, rows 0 to 2 are compared and rows 3 to 4 removed.
    const auto kept = static_cast<int>(std::min(pieces.size(), m_pieces.size()));
    for (int row = 0; row < kept; ++row) {
        const auto at = static_cast<std::size_t>(row);
        if (m_pieces[at] == pieces[at]) continue;
        m_pieces[at] = pieces[at];
        Q_EMIT dataChanged(index(row), index(row));
    }
    const auto wanted = static_cast<int>(pieces.size());
    if (wanted > kept) {
        // The range is inclusive: going from 3 pieces to 5 announces rows 3 to 4.
        beginInsertRows({}, kept, wanted - 1);
        m_pieces.insert(m_pieces.end(), pieces.begin() + kept, pieces.end());
        endInsertRows();
    } else if (static_cast<int>(m_pieces.size()) > wanted) {
        beginRemoveRows({}, wanted, static_cast<int>(m_pieces.size()) - 1);
        m_pieces.resize(pieces.size());
        endRemoveRows();
    }

    // The soonest thing to become ready closes both the tip and what is said.
    const std::string next = soonest ? "\n" + *soonest : std::string{};
    if (const QString tip = QString::fromStdString(statusTip(spans) + next); tip != m_tip) {
        m_tip = tip;
        Q_EMIT tipChanged();
    }
    if (const QString said = QString::fromStdString(statusSaid(spans) + next); said != m_said) {
        m_said = said;
        Q_EMIT saidChanged();
    }
}

} // namespace qm
