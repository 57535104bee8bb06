// Work the game's worker threads hand back must run on the UI thread, in
// order, and never after the dispatcher is gone.
#include "app/ui_dispatcher.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include <optional>
#include <thread>
#include <vector>

class UiDispatcherTest final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void Post_FromAWorker_RunsOnTheUiThreadInOrder()
    {
        qm::UiDispatcher dispatcher;
        std::vector<int> ran;
        std::vector<bool> onUiThread;
        std::thread worker{[&] {
            for (int i = 0; i < 3; ++i) {
                dispatcher.post([&, i] {
                    ran.push_back(i);
                    onUiThread.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
                });
            }
        }};
        worker.join();
        // Nothing runs until the event loop turns.
        QVERIFY(ran.empty());
        QTRY_COMPARE(ran.size(), std::size_t{3});
        QVERIFY(ran == (std::vector<int>{0, 1, 2}));
        QVERIFY(onUiThread == (std::vector<bool>{true, true, true}));
    }

    void Post_ThenDispatcherGone_WorkIsDropped()
    {
        bool ran = false;
        {
            qm::UiDispatcher dispatcher;
            dispatcher.post([&ran] { ran = true; });
        }
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QVERIFY(!ran);
    }
};

QTEST_GUILESS_MAIN(UiDispatcherTest)

#include "ui_dispatcher_test.moc"
