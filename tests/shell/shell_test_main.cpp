// The shell tests need a running Qt application around GoogleTest.
#include <QGuiApplication>
#include <QQuickWindow>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The renderer the window program uses by default; grabs need no GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Also when CTest lists the tests: no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application{argc, argv};
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
