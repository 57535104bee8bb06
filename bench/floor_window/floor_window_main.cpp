// The floor the game's window is measured against: a Qt Quick window of the
// game's size and renderer choice showing 41 lines of text, one of them
// changed once a second, and nothing else.
#include "runner/first_frame_report.h"

#include <QColor>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickView>
#include <QTimer>

int main(int argc, char** argv)
{
    // The renderer the game picks: software unless a backend was chosen.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND") && qEnvironmentVariableIsEmpty("QSG_RHI_BACKEND")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    QGuiApplication application{argc, argv};

    QQuickView view;
    view.setColor(QColor{0x0F, 0x12, 0x16});
    view.setFlags(Qt::Window | Qt::FramelessWindowHint);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    qm::reportFirstFrame(view);
    view.setSource(QUrl{QStringLiteral("qrc:/qt/qml/FloorWindow/FloorWindow.qml")});
    if (view.rootObject() == nullptr) return 1;
    view.setGeometry(20, 20, 520, 540);
    view.show();

    QObject* uptime = view.rootObject()->findChild<QObject*>(QStringLiteral("uptime"));
    if (uptime == nullptr) return 1;
    int seconds = 0;
    QTimer second;
    QObject::connect(&second, &QTimer::timeout, uptime, [uptime, &seconds] {
        uptime->setProperty("text", QStringLiteral("uptime %1 s").arg(++seconds));
    });
    second.start(1000);
    return QGuiApplication::exec();
}
