// The garden tests need a running Qt application around GoogleTest.
#include <QGuiApplication>
#include <QQuickWindow>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Two device pixels to a unit, so a one-unit border or a five-unit pip
    // has whole pixels of its own colour in a grab.
    qputenv("QT_SCALE_FACTOR", "2");
    // No display is needed, also when the tests are only listed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The renderer the window program uses by default; grabs need no GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application{argc, argv};
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
