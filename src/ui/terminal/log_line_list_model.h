#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstddef>
#include <deque>

namespace qm {

struct LogLine;

// The log's lines as the terminal pane draws them, oldest first.
class LogLineListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum Role {
        TextRole = Qt::UserRole + 1,
        ColourRole,
        UrlRole,
        HasLinkRole,
    };
    Q_ENUM(Role)

    explicit LogLineListModel(QObject* parent = nullptr);

    // All these lines, in place of the rows there were.
    void showAll(const std::deque<LogLine>& lines);
    // The oldest `count` rows leave.
    void dropOldest(std::size_t count);
    // The lines from `first` on come at the end.
    void append(const std::deque<LogLine>& lines, std::size_t first);

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex{}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    // One line as the pane draws it.
    struct Row {
        QString text;
        QColor colour;
        // Empty when the line opens nothing.
        QString url;
    };
    static Row rowOf(const LogLine& line);

    std::deque<Row> m_rows{};
};

} // namespace qm
