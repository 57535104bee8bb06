#include "ui/terminal/log_reader_accessible.h"

#include "ui/terminal/log_reader.h"

namespace qm {

LogReaderAccessible::LogReaderAccessible(LogReader* reader)
    : ItemAccessible{reader}
{
}

LogReader* LogReaderAccessible::reader() const
{
    return static_cast<LogReader*>(item());
}

QAccessible::Role LogReaderAccessible::role() const
{
    return QAccessible::EditableText;
}

QString LogReaderAccessible::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Name ? reader()->title() : QString{};
}

QAccessible::State LogReaderAccessible::state() const
{
    QAccessible::State state = ItemAccessible::state();
    state.focusable = true;
    state.focused = reader()->hasActiveFocus();
    state.readOnly = true;
    state.multiLine = true;
    return state;
}

void* LogReaderAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return ItemAccessible::interface_cast(type);
}

// Nothing of the log can be selected: the caret alone marks a place.
void LogReaderAccessible::selection(int /*selectionIndex*/, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

int LogReaderAccessible::selectionCount() const
{
    return 0;
}

void LogReaderAccessible::addSelection(int /*startOffset*/, int /*endOffset*/) {}

void LogReaderAccessible::removeSelection(int /*selectionIndex*/) {}

void LogReaderAccessible::setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) {}

int LogReaderAccessible::cursorPosition() const
{
    return reader()->lineStart(reader()->caretLine());
}

void LogReaderAccessible::setCursorPosition(int position)
{
    reader()->moveCaret(reader()->lineAt(position));
}

QString LogReaderAccessible::text(int startOffset, int endOffset) const
{
    return reader()->text().mid(startOffset, endOffset - startOffset);
}

int LogReaderAccessible::characterCount() const
{
    return static_cast<int>(reader()->text().size());
}

// Lines wrap as the pane draws them; where a letter stands is not told.
QRect LogReaderAccessible::characterRect(int /*offset*/) const
{
    return {};
}

int LogReaderAccessible::offsetAtPoint(const QPoint& /*point*/) const
{
    return -1;
}

void LogReaderAccessible::scrollToSubstring(int startIndex, int /*endIndex*/)
{
    // The caret's line is always scrolled into view.
    reader()->moveCaret(reader()->lineAt(startIndex));
}

// The colours of the lines are not told: the whole text is one plain run.
QString LogReaderAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

QStringList LogReaderAccessible::actionNames() const
{
    return {QAccessibleActionInterface::setFocusAction()};
}

void LogReaderAccessible::doAction(const QString& actionName)
{
    if (actionName == QAccessibleActionInterface::setFocusAction()) reader()->forceActiveFocus();
}

QStringList LogReaderAccessible::keyBindingsForAction(const QString& /*actionName*/) const
{
    return {};
}

} // namespace qm
