#pragma once

#include "ui/game_session.h"
#include "ui/session_listener.h"

#include <QAbstractListModel>
#include <QColor>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <deque>

namespace qm {

class TerminalLog;

// The terminal log as rows for the terminal pane. It follows the log's
// revision: new lines are inserted at the end and the oldest removed, a
// cleared log is a reset, and a beat of the world clock that logged nothing
// signals nothing. It also keeps the pane's scroll memory in the log, so the
// place survives the pane being folded away.
class TerminalLogModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qm::GameSession* session READ session WRITE setSession NOTIFY sessionChanged)
    Q_PROPERTY(qint64 revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(bool stickToBottom READ stickToBottom WRITE setStickToBottom NOTIFY stickToBottomChanged)
    Q_PROPERTY(qreal scrollOffset READ scrollOffset WRITE setScrollOffset NOTIFY scrollOffsetChanged)

public:
    enum Role {
        TextRole = Qt::UserRole + 1,
        ColourRole,
        UrlRole,
        HasLinkRole,
    };
    Q_ENUM(Role)

    // One line as the pane draws it.
    struct Row {
        QString text;
        QColor colour;
        // Empty when the line opens nothing.
        QString url;
    };

    explicit TerminalLogModel(QObject* parent = nullptr);

    [[nodiscard]] GameSession* session() const { return m_listener.session(); }
    void setSession(GameSession* session);

    // The log's revision as last shown.
    [[nodiscard]] qint64 revision() const { return m_revision; }
    [[nodiscard]] bool stickToBottom() const;
    void setStickToBottom(bool stick);
    [[nodiscard]] qreal scrollOffset() const;
    void setScrollOffset(qreal offset);

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex{}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void sessionChanged();
    // New lines or a clear are about to change the rows: the pane decides
    // now, while the view is still where the player left it, whether to follow.
    void linesAboutToChange();
    void revisionChanged();
    void stickToBottomChanged();
    void scrollOffsetChanged();

private:
    [[nodiscard]] TerminalLog* log() const;
    void follow();
    void reset();

    SessionListener m_listener{[this] { follow(); }};
    std::deque<Row> m_rows{};
    qint64 m_revision{0};
};

} // namespace qm
