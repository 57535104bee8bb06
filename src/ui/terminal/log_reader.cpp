/*
 * Presents the log's lines to a screen reader as one text joined by newlines, with a caret that
 * stands on a whole line. The model's signals drive it: text about to go is saved in m_leaving
 * while the model still has it, then reported once the rows are gone. Added rows are read back
 * after they arrive. Offsets are built from characterCount() plus one for each newline.
 * moveCaret() reports a keyboard move to the screen reader, while placeCaret() just updates the
 * line and signals it.
 */
#include "ui/terminal/log_reader.h"

#include "ui/accessible_offsets.h"
#include "ui/item_accessible.h"
#include "ui/terminal/log_reader_accessible.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>

namespace qm {

LogReader::LogReader(QQuickItem* parent)
    : QQuickItem{parent}
{
    installItemAccessible<LogReader, LogReaderAccessible>();
}

void LogReader::setLines(LogLineListModel* lines)
{
    if (m_lines == lines) return;
    // The former model is disconnected first, or its later changes would still move the caret and
    // be reported as this text's.
    for (const QMetaObject::Connection& connection : m_following) QObject::disconnect(connection);
    m_following.clear();
    m_lines = lines;
    if (lines != nullptr) {
        m_following = {
            connect(lines, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                    [this](const QModelIndex&, int first, int last) { linesLeaving(first, last); }),
            connect(lines, &QAbstractItemModel::rowsRemoved, this,
                    [this](const QModelIndex&, int first, int last) { linesLeft(first, last); }),
            connect(lines, &QAbstractItemModel::rowsInserted, this,
                    [this](const QModelIndex&, int first, int last) { linesCame(first, last); }),
            connect(lines, &QAbstractItemModel::modelAboutToBeReset, this, &LogReader::allLeaving),
            connect(lines, &QAbstractItemModel::modelReset, this, &LogReader::allCame),
        };
    }
    placeCaret(lineCount() - 1);
    Q_EMIT linesChanged();
}

void LogReader::setTitle(const QString& title)
{
    if (m_title == title) return;
    m_title = title;
    Q_EMIT titleChanged();
}

int LogReader::lineCount() const
{
    return m_lines != nullptr ? m_lines->rowCount() : 0;
}

QString LogReader::line(int index) const
{
    // Needs a model and an index below lineCount(). As lineCount() is 0 without a model, loops
    // bounded by it never get here then.
    return m_lines->data(m_lines->index(index), LogLineListModel::TextRole).toString();
}

QString LogReader::joined(int first, int last) const
{
    QString out;
    for (int index = first; index <= last; ++index) {
        if (index > first) out += QLatin1Char('\n');
        out += line(index);
    }
    return out;
}

QString LogReader::text() const
{
    return lineCount() > 0 ? joined(0, lineCount() - 1) : QString{};
}

int LogReader::lineStart(int index) const
{
    int start = 0;
    const int count = std::min(index, lineCount());
    for (int before = 0; before < count; ++before) start += characterCount(line(before)) + 1;
    // Past the last line: the end of the text, which has no newline after it.
    return index >= lineCount() ? std::max(0, start - 1) : start;
}

int LogReader::lineAt(int offset) const
{
    int end = 0;
    for (int index = 0; index < lineCount(); ++index) {
        // A line owns the newline after it.
        end += characterCount(line(index)) + 1;
        if (offset < end) return index;
    }
    return std::max(0, lineCount() - 1);
}

LogReader::TextSpan LogReader::spanOf(int first, int last) const
{
    // A newline goes with the lines: the one after them, or before them at the end.
    if (last < lineCount() - 1) return {lineStart(first), joined(first, last) + QLatin1Char('\n')};
    // Taking "cde" from the end of "ab" and "cde" gives offset 2 and "\ncde", so what remains is
    // "ab" with no newline left over.
    if (first > 0) return {lineStart(first) - 1, QLatin1Char('\n') + joined(first, last)};
    return {0, joined(first, last)};
}

void LogReader::linesLeaving(int first, int last)
{
    if (!QAccessible::isActive()) return;
    // Saved before the removal because afterwards neither the text nor its offset can be read from
    // the model.
    m_leaving = spanOf(first, last);
}

void LogReader::linesLeft(int first, int last)
{
    // The saved text is empty when accessibility was off as the rows were leaving, so there is
    // nothing to report.
    if (!m_leaving.text.isEmpty() && QAccessible::isActive()) {
        QAccessibleTextRemoveEvent removed{this, m_leaving.at, m_leaving.text};
        QAccessible::updateAccessibility(&removed);
    }
    m_leaving = {};
    if (m_caretLine > last) {
        placeCaret(m_caretLine - (last - first + 1));
    } else if (m_caretLine >= first) {
        placeCaret(first);
    }
}

void LogReader::linesCame(int first, int last)
{
    const int came = last - first + 1;
    // Rows put in at or above the caret push it down with its line. When the log was empty before,
    // there is no line to keep to and the caret stays at 0.
    if (m_caretLine >= first && lineCount() > came) placeCaret(m_caretLine + came);
    if (!QAccessible::isActive()) return;
    const TextSpan span = spanOf(first, last);
    QAccessibleTextInsertEvent inserted{this, span.at, span.text};
    QAccessible::updateAccessibility(&inserted);
}

void LogReader::allLeaving()
{
    if (!QAccessible::isActive()) return;
    m_leaving = {0, text()};
}

void LogReader::allCame()
{
    if (QAccessible::isActive()) {
        // A reset is told as the whole old text going and then the whole new text coming, both at
        // offset 0; an empty side is not sent.
        if (!m_leaving.text.isEmpty()) {
            QAccessibleTextRemoveEvent removed{this, 0, m_leaving.text};
            QAccessible::updateAccessibility(&removed);
        }
        if (const QString now = text(); !now.isEmpty()) {
            QAccessibleTextInsertEvent inserted{this, 0, now};
            QAccessible::updateAccessibility(&inserted);
        }
    }
    m_leaving = {};
    placeCaret(lineCount() - 1);
}

void LogReader::placeCaret(int index)
{
    // The inner max keeps the upper bound from falling to -1 on an empty log, where clamp needs
    // its bounds in order and the caret rests at 0.
    const int placed = std::clamp(index, 0, std::max(0, lineCount() - 1));
    if (placed == m_caretLine) return;
    m_caretLine = placed;
    Q_EMIT caretLineChanged();
}

void LogReader::moveCaret(int index)
{
    const int before = m_caretLine;
    placeCaret(index);
    // Compared after clamping, so Up on the first line or Down on the last sends no event.
    if (m_caretLine == before || !QAccessible::isActive()) return;
    QAccessibleTextCursorEvent moved{this, lineStart(m_caretLine)};
    QAccessible::updateAccessibility(&moved);
}

void LogReader::keyPressEvent(QKeyEvent* event)
{
    // Keys held with a modifier belong to others, but Ctrl+Home and Ctrl+End:
    // Orca takes plain Home and End for a move within a line and says one
    // letter, and reads the whole line after these.
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    const bool toAnEnd = event->key() == Qt::Key_Home || event->key() == Qt::Key_End;
    // The keypad flag was masked out above, so keypad arrows count as plain keys. Ignored events
    // go on to the parent item.
    if (held != Qt::NoModifier && !(toAnEnd && held == Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        moveCaret(m_caretLine - 1);
        break;
    case Qt::Key_Down:
        moveCaret(m_caretLine + 1);
        break;
    case Qt::Key_Home:
        moveCaret(0);
        break;
    case Qt::Key_End:
        moveCaret(lineCount() - 1);
        break;
    default:
        event->ignore();
        return;
    }
    event->accept();
}

void LogReader::focusInEvent(QFocusEvent* event)
{
    // Coming to the log starts at its newest line.
    placeCaret(lineCount() - 1);
    // The caret is placed first, so the base class handles the focus with the caret already on the
    // newest line.
    QQuickItem::focusInEvent(event);
}

} // namespace qm
