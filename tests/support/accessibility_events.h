#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

#include <vector>

namespace qm::test {

// One accessibility event as a screen reader's bridge is handed it.
struct HeardEvent {
    QAccessible::Event type;
    QObject* object;
    // Where a text changed or the caret now is; 0 for other events.
    int position;
    // The text put in or taken out; for any other event the source's name then.
    QString text;
};

// Turns accessibility on as a screen reader's arrival does, and writes down
// every event sent from then on, in place of the platform's bridge. One at a time.
class AccessibilityEvents {
public:
    AccessibilityEvents()
    {
        s_listening = this;
        QAccessible::installUpdateHandler(&hear);
        QAccessible::setActive(true);
    }
    ~AccessibilityEvents()
    {
        QAccessible::setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        s_listening = nullptr;
    }
    AccessibilityEvents(const AccessibilityEvents&) = delete;
    AccessibilityEvents& operator=(const AccessibilityEvents&) = delete;

    // The events about `object`, of `type`, in the order they were sent.
    [[nodiscard]] std::vector<HeardEvent> of(const QObject* object, QAccessible::Event type) const
    {
        std::vector<HeardEvent> found;
        for (const HeardEvent& event : heard) {
            if (event.object == object && event.type == type) found.push_back(event);
        }
        return found;
    }
    // The text events about `object` (put in, taken out, replaced), in order.
    [[nodiscard]] std::vector<HeardEvent> textChanges(const QObject* object) const
    {
        std::vector<HeardEvent> found;
        for (const HeardEvent& event : heard) {
            const bool text = event.type == QAccessible::TextInserted || event.type == QAccessible::TextRemoved
                || event.type == QAccessible::TextUpdated;
            if (event.object == object && text) found.push_back(event);
        }
        return found;
    }

    std::vector<HeardEvent> heard{};

private:
    static void hear(QAccessibleEvent* event)
    {
        if (s_listening == nullptr) return;
        HeardEvent heard{event->type(), event->object(), 0, {}};
        switch (event->type()) {
        case QAccessible::TextInserted: {
            const auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
            heard.position = inserted->changePosition();
            heard.text = inserted->textInserted();
            break;
        }
        case QAccessible::TextRemoved: {
            const auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
            heard.position = removed->changePosition();
            heard.text = removed->textRemoved();
            break;
        }
        case QAccessible::TextCaretMoved:
            heard.position = static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition();
            break;
        default:
            if (QAccessibleInterface* source = event->accessibleInterface()) heard.text = source->text(QAccessible::Name);
            break;
        }
        s_listening->heard.push_back(heard);
    }

    static inline AccessibilityEvents* s_listening{nullptr};
};

} // namespace qm::test
