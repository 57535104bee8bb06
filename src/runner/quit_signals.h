#pragma once

#include <QObject>

class QSocketNotifier;

namespace qm {

// SIGTERM, SIGINT and SIGHUP end the event loop like "quit" does, so the game
// is taken down with its last save written.
class QuitSignals final : public QObject {
    Q_OBJECT

public:
    QuitSignals();
    ~QuitSignals() override;
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    QSocketNotifier* m_notifier{nullptr};
};

} // namespace qm
