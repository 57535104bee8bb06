#pragma once

#include "ui/session_adapter.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qm {

// What the command field asks of the game: running a typed line, completing
// it, stepping through the history, and the hint of an empty field in the
// player's language.
class CommandPrompt : public qm::SessionAdapter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString hint READ hint NOTIFY hintChanged)

public:
    explicit CommandPrompt(QObject* parent = nullptr);

    [[nodiscard]] QString hint() const { return m_hint; }

    // Runs the line as typed; a blank line runs nothing. True when it ran.
    Q_INVOKABLE bool submit(const QString& line);
    // The completed line, or undefined when there is nothing to complete.
    Q_INVOKABLE [[nodiscard]] QVariant complete(const QString& line);
    // The line one step back or forward in the history (forward past the
    // newest: an empty line), or undefined while the history is empty.
    Q_INVOKABLE [[nodiscard]] QVariant historyUp();
    Q_INVOKABLE [[nodiscard]] QVariant historyDown();

Q_SIGNALS:
    void hintChanged();

private:
    void follow() override;

    QString m_hint{};
};

} // namespace qm
