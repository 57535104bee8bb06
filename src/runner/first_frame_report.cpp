#include "runner/first_frame_report.h"

#include <QQuickWindow>
#include <QSaveFile>

#include <chrono>
#include <memory>

namespace qm {

void reportFirstFrame(QQuickWindow& window)
{
    const QString file = qEnvironmentVariable("QUILLMOSS_FIRST_FRAME_FILE");
    if (file.isEmpty()) return;
    auto once = std::make_shared<QMetaObject::Connection>();
    // Direct: a threaded render loop swaps on its own thread, and the moment is what counts.
    *once = QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window,
        [file, once] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            if (!QObject::disconnect(*once)) return;
            QSaveFile out{file};
            if (!out.open(QIODevice::WriteOnly)) return;
            out.write(QByteArray::number(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()) + '\n');
            static_cast<void>(out.commit());
        },
        Qt::DirectConnection);
}

} // namespace qm
