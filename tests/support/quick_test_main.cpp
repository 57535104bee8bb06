// The tests of the window's screens need a running Qt application around GoogleTest.
#include <QGuiApplication>
#include <QQuickWindow>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
#ifdef QM_TEST_SCALE_FACTOR
    // Device pixels to a unit, so a one-unit border has whole pixels of its own colour in a grab.
    qputenv("QT_SCALE_FACTOR", QM_TEST_SCALE_FACTOR);
#endif
    // No display is needed, also when the tests are only listed at build time.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The renderer the window program uses by default; grabs need no GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application{argc, argv};
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
