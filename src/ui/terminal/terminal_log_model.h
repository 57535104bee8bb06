#pragma once

#include "ui/session_adapter.h"
#include "ui/terminal/log_line_list_model.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace qm {

class TerminalLog;

// The terminal log for the terminal pane. Its lines follow the log's
// revision: new lines are inserted at the end and the oldest removed, a
// cleared log is a reset, and a beat of the world clock that logged nothing
// signals nothing. It also keeps the pane's scroll memory in the log, so the
// place survives the pane being folded away.
class TerminalLogModel : public qm::SessionAdapter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qm::LogLineListModel* lines READ lines CONSTANT)
    Q_PROPERTY(qint64 revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(bool stickToBottom READ stickToBottom WRITE setStickToBottom NOTIFY stickToBottomChanged)
    Q_PROPERTY(qreal scrollOffset READ scrollOffset WRITE setScrollOffset NOTIFY scrollOffsetChanged)

public:
    explicit TerminalLogModel(QObject* parent = nullptr);

    [[nodiscard]] LogLineListModel* lines() { return &m_lines; }
    // The log's revision as last shown.
    [[nodiscard]] qint64 revision() const { return m_revision; }
    [[nodiscard]] bool stickToBottom() const;
    void setStickToBottom(bool stick);
    [[nodiscard]] qreal scrollOffset() const;
    void setScrollOffset(qreal offset);

Q_SIGNALS:
    // New lines or a clear are about to change the rows: the pane decides
    // now, while the view is still where the player left it, whether to follow.
    void linesAboutToChange();
    void revisionChanged();
    void stickToBottomChanged();
    void scrollOffsetChanged();

private:
    [[nodiscard]] TerminalLog* log() const;
    void follow() override;
    void reset();

    LogLineListModel m_lines{};
    // The log the lines are from: another one (a new session) is shown from scratch.
    const TerminalLog* m_shown{nullptr};
    qint64 m_revision{0};
};

} // namespace qm
