/*
 * Queues work for Qt's event loop, even from the UI thread.
 */
#include "app/ui_dispatcher.h"

#include <QMetaObject>

namespace qm {

void UiDispatcher::post(std::function<void()> work)
{
    QMetaObject::invokeMethod(&m_receiver, std::move(work), Qt::QueuedConnection);
}

} // namespace qm
