#pragma once

#include "ui/terminal/log_line_list_model.h"

#include <QMetaObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

class QKeyEvent;
class QFocusEvent;

namespace qm {

// The log as a screen reader reads it: one read-only text of all its lines,
// a line each, whose changes are told precisely (lines added at the end,
// lines leaving at the start, everything gone on a clear). With the keys it
// has a caret on one line: Up and Down move it a line, Home and End (also
// with Ctrl) to the first and the last. Printable keys are left to others.
// Nothing is built while no screen reader listens.
class LogReader : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qm::LogLineListModel* lines READ lines WRITE setLines NOTIFY linesChanged)
    // What a screen reader calls the log.
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(int caretLine READ caretLine NOTIFY caretLineChanged)

public:
    explicit LogReader(QQuickItem* parent = nullptr);

    [[nodiscard]] LogLineListModel* lines() const { return m_lines; }
    void setLines(LogLineListModel* lines);
    [[nodiscard]] QString title() const { return m_title; }
    void setTitle(const QString& title);
    [[nodiscard]] int caretLine() const { return m_caretLine; }

    // The whole log: its lines joined by "\n".
    [[nodiscard]] QString text() const;
    // Where the line starts in that text, in characters (as a screen reader
    // counts); past the last line, the text's end.
    [[nodiscard]] int lineStart(int index) const;
    // The line that holds this place (in characters) in the text.
    [[nodiscard]] int lineAt(int offset) const;
    // Puts the caret on that line and tells a listening screen reader.
    void moveCaret(int index);

Q_SIGNALS:
    void linesChanged();
    void titleChanged();
    void caretLineChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    [[nodiscard]] int lineCount() const;
    [[nodiscard]] QString line(int index) const;
    [[nodiscard]] QString joined(int first, int last) const;
    // A run of lines as a piece of the text: where it sits (in characters) and what it says.
    struct TextSpan {
        int at{0};
        QString text{};
    };
    [[nodiscard]] TextSpan spanOf(int first, int last) const;
    void linesLeaving(int first, int last);
    void linesLeft(int first, int last);
    void linesCame(int first, int last);
    void allLeaving();
    void allCame();
    void placeCaret(int index);

    QPointer<LogLineListModel> m_lines{};
    std::vector<QMetaObject::Connection> m_following{};
    QString m_title{};
    int m_caretLine{0};
    // What is about to leave, kept for the screen reader until it has left.
    TextSpan m_leaving{};
};

} // namespace qm
