#pragma once

#include <QQuickItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace qm {

// A note in the status line that draws nothing and that a listening screen
// reader speaks when told: a notification whose name is what to say. Inside
// the status line's status bar, Orca says the words alone.
class Announcer : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit Announcer(QQuickItem* parent = nullptr);

    // Speaks `text` now through the screen reader listening; without one,
    // nothing is sent and the text is not kept.
    Q_INVOKABLE void say(const QString& text);
    // What was said last.
    [[nodiscard]] QString said() const { return m_said; }

private:
    QString m_said{};
};

} // namespace qm
