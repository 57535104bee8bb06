/*
 * Answers a screen reader's questions about a LogReader and passes its requests back to it. No
 * text or caret is kept here: each answer comes from the log as it stands at the call, so an
 * offset holds good only until the log changes. Offsets arrive and leave as characters while
 * QString counts UTF-16 units, so they are converted on the way in and on the way out. The caret
 * is a line of the LogReader, so a requested place is first turned into the line that holds it.
 */
#include "ui/terminal/log_reader_accessible.h"

#include "ui/accessible_offsets.h"
#include "ui/terminal/log_reader.h"

#include <algorithm>

namespace qm {

LogReaderAccessible::LogReaderAccessible(LogReader* reader)
    : ItemAccessible{reader}
{
}

LogReader* LogReaderAccessible::reader() const
{
    // The constructor takes nothing but a LogReader, so the item can be cast without a check.
    return static_cast<LogReader*>(item());
}

QAccessible::Role LogReaderAccessible::role() const
{
    return QAccessible::EditableText;
}

// Only the name is answered here; the log's content goes through the text interface, by the
// overload that takes offsets.
QString LogReaderAccessible::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Name ? reader()->title() : QString{};
}

QAccessible::State LogReaderAccessible::state() const
{
    QAccessible::State state = ItemAccessible::state();
    state.focusable = true;
    state.focused = reader()->hasActiveFocus();
    // Tempers the editable role: the text can be walked with a caret but not typed into.
    state.readOnly = true;
    state.multiLine = true;
    return state;
}

void* LogReaderAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Each base sits at its own address within the object, so the pointer must be cast to the
    // asked interface before it becomes a void*.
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
    const QString whole = reader()->text();
    // Both ends are converted, since an emoji may be one character but two units: characters 1 to
    // 2 of "a😀b" are units 1 to 3, so two units are taken from unit 1.
    const qsizetype from = unitIndex(whole, startOffset);
    return whole.mid(from, unitIndex(whole, endOffset) - from);
}

QString LogReaderAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                              int* endOffset) const
{
    return inCharacters(Side::before, offset, boundaryType, startOffset, endOffset);
}

QString LogReaderAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                             int* endOffset) const
{
    return inCharacters(Side::after, offset, boundaryType, startOffset, endOffset);
}

QString LogReaderAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const
{
    return inCharacters(Side::at, offset, boundaryType, startOffset, endOffset);
}

QString LogReaderAccessible::inCharacters(Side side, int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const
{
    const QString whole = reader()->text();
    const int count = qm::characterCount(whole);
    // -1 stands for the end of the text. It must be replaced before the sum below, or a search
    // after it would land on the first character.
    if (offset == -1) offset = count;
    if (boundaryType == QAccessible::CharBoundary) {
        // The side's value is the step to take: in a text of 5 characters, offset 5 gives
        // character 4 before it, and nothing at or after it.
        const int at = offset + static_cast<int>(side);
        if (at < 0 || at >= count) {
            *startOffset = *endOffset = -1;
            return {};
        }
        *startOffset = at;
        *endOffset = at + 1;
        return text(at, at + 1);
    }
    // Qt's search indexes the QString itself, so it is asked in units and its answers are turned
    // back below.
    const int unit = static_cast<int>(unitIndex(whole, offset));
    QString found;
    switch (side) {
    case Side::before:
        // Named with its class, so that Qt's base version runs; a plain call would come back to
        // the override here and never end.
        found = QAccessibleTextInterface::textBeforeOffset(unit, boundaryType, startOffset, endOffset);
        break;
    case Side::at:
        found = QAccessibleTextInterface::textAtOffset(unit, boundaryType, startOffset, endOffset);
        break;
    case Side::after:
        found = QAccessibleTextInterface::textAfterOffset(unit, boundaryType, startOffset, endOffset);
        break;
    }
    // A negative bound, the mark of nothing found, passes unchanged. Others are capped at the
    // text's size, as first() may not be asked for more than there is.
    const auto characters = [&whole](int units) {
        return units < 0 ? units : qm::characterCount(QStringView{whole}.first(std::min<qsizetype>(units, whole.size())));
    };
    *startOffset = characters(*startOffset);
    *endOffset = characters(*endOffset);
    return found;
}

int LogReaderAccessible::characterCount() const
{
    return qm::characterCount(reader()->text());
}

// Lines wrap as the pane draws them; where a letter stands is not told.
QRect LogReaderAccessible::characterRect(int /*offset*/) const
{
    return {};
}

int LogReaderAccessible::offsetAtPoint(const QPoint& /*point*/) const
{
    // No place, in keeping with characterRect, which tells none either.
    return -1;
}

// Scrolling moves the caret too, so cursorPosition() changes with it. Only the start of the range
// counts.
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
    // Other action names are ignored. Once the focus is taken, state() reports it.
    if (actionName == QAccessibleActionInterface::setFocusAction()) reader()->forceActiveFocus();
}

QStringList LogReaderAccessible::keyBindingsForAction(const QString& /*actionName*/) const
{
    return {};
}

} // namespace qm
