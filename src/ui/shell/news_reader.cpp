#include "ui/shell/news_reader.h"

#include "commands/spoken_news.h"

#include <optional>
#include <string>

namespace qm {

NewsReader::NewsReader(QObject* parent)
    : SessionAdapter{parent}
{
}

void NewsReader::setAnnouncer(Announcer* announcer)
{
    if (m_announcer == announcer) return;
    m_announcer = announcer;
    Q_EMIT announcerChanged();
}

void NewsReader::follow()
{
    if (!spoken()) {
        m_hearing = false;
        return;
    }
    if (m_hearing) {
        hear();
        return;
    }
    m_hearing = true;
    // What came before the screen reader is passed over, except the boot
    // report when nothing has happened since. Told once the reader's bridge
    // has settled, a moment after it says it listens.
    const LogNews& news = game()->news();
    m_heard = news.origin == NewsOrigin::start ? news.number - 1 : news.number;
    QMetaObject::invokeMethod(this, &NewsReader::hear, Qt::QueuedConnection);
}

void NewsReader::hear()
{
    GameController* controller = game();
    if (!m_hearing || controller == nullptr || m_announcer == nullptr) return;
    const LogNews& news = controller->news();
    if (news.number == m_heard) return;
    m_heard = news.number;
    const CommandContext& ctx = controller->context();
    if (const std::optional<std::string> said = spokenNews(ctx.log, news.since, news.origin, ctx.worldMuted)) {
        m_announcer->say(QString::fromStdString(*said));
    }
}

} // namespace qm
