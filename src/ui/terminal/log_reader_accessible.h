#pragma once

#include "ui/item_accessible.h"

namespace qm {

class LogReader;

// The log on the accessibility bus: read-only, multi-line editable text (so a
// screen reader reads it with its ordinary text handling, line by line from
// the caret), named after the pane's header, that a screen reader may give
// the keys to. The text is read from the log each time it is asked for, and
// every offset counts characters (see accessible_offsets.h).
class LogReaderAccessible final : public ItemAccessible,
                                  public QAccessibleTextInterface,
                                  public QAccessibleActionInterface {
public:
    explicit LogReaderAccessible(LogReader* reader);

    [[nodiscard]] QAccessible::Role role() const override;
    [[nodiscard]] QString text(QAccessible::Text kind) const override;
    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    [[nodiscard]] int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    [[nodiscard]] int cursorPosition() const override;
    void setCursorPosition(int position) override;
    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                           int* endOffset) const override;
    [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const override;
    [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                       int* endOffset) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    [[nodiscard]] QString attributes(int offset, int* startOffset, int* endOffset) const override;

    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    // The piece a boundary search looks for, by where it lies from the offset.
    enum class Side { before = -1, at = 0, after = 1 };

    [[nodiscard]] LogReader* reader() const;
    // Qt's own boundary search, asked and answered in characters; a single
    // character is found here, so an emoji is never cut in half.
    [[nodiscard]] QString inCharacters(Side side, int offset, QAccessible::TextBoundaryType boundaryType,
                                       int* startOffset, int* endOffset) const;
};

} // namespace qm
