#pragma once

#include "state/game_controller.h"

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <string>
#include <vector>

namespace qm {

// One piece of the drawn status line: a chip's text, or the emoji in it, so
// the line can keep a little room after each emoji.
struct StatusPiece {
    std::string text;
    std::string colour;
    bool medium{false};
    bool emoji{false};

    bool operator==(const StatusPiece&) const = default;
};

// The title bar's status line as a row of coloured pieces, the whole line as
// a tip, and in words for a screen reader. Each second most pieces stay as they are: only the ones whose
// text moved are signalled.
class StatusLineModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The shell hands out the status line.")
    Q_PROPERTY(QString tip READ tip NOTIFY tipChanged)
    Q_PROPERTY(QString said READ said NOTIFY saidChanged)

public:
    enum Role { TextRole = Qt::UserRole + 1, ColourRole, MediumRole, EmojiRole };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] QString tip() const { return m_tip; }
    [[nodiscard]] QString said() const { return m_said; }

    // The line's pieces, and its tip: the whole line, then the soonest thing
    // to become ready when there is one.
    void show(const std::vector<StatusSpan>& spans, const std::optional<std::string>& soonest = std::nullopt);

Q_SIGNALS:
    void tipChanged();
    void saidChanged();

private:
    std::vector<StatusPiece> m_pieces{};
    QString m_tip{};
    QString m_said{};
};

} // namespace qm
