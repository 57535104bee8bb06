#pragma once

#include "ui/session_adapter.h"
#include "ui/shell/announcer.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

namespace qm {

// Tells a listening screen reader the game's news through the announcer, one
// announcement per event: the answer to each command and click, the world's
// own news unless muted, the boot report at start. While no screen reader
// listens it follows nothing and builds nothing.
class NewsReader : public qm::SessionAdapter {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qm::Announcer* announcer READ announcer WRITE setAnnouncer NOTIFY announcerChanged)

public:
    explicit NewsReader(QObject* parent = nullptr);

    [[nodiscard]] Announcer* announcer() const { return m_announcer; }
    void setAnnouncer(Announcer* announcer);

Q_SIGNALS:
    void announcerChanged();

private:
    // Follows the game while a screen reader listens, and lets go when it leaves.
    void follow() override;
    void hear();

    QPointer<Announcer> m_announcer{};
    bool m_hearing{false};
    // The number of the last news told (or passed over).
    std::int64_t m_heard{0};
};

} // namespace qm
