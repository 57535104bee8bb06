// The tests of the window's screens need a running Qt application around GoogleTest.
#include <QByteArrayView>
#include <QGuiApplication>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

QtMessageHandler g_passOn = nullptr;

// A warning of the screen's QML (a binding that threw, a missing property, a
// type that did not fit; the engine names the .qml file it came from) or of a
// list model's tester fails the test it came in, then is printed as always.
void failOnScreenWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const bool serious = type == QtWarningMsg || type == QtCriticalMsg;
    const QByteArrayView file{context.file != nullptr ? context.file : ""};
    const bool fromQml = file.endsWith(".qml") || file.endsWith(".js");
    const bool fromModelTester = QByteArrayView{context.category != nullptr ? context.category : ""} == "qt.modeltest";
    if (serious && (fromQml || fromModelTester) && ::testing::UnitTest::GetInstance()->current_test_info() != nullptr) {
        ADD_FAILURE() << "warning from " << (fromQml ? file.data() : "the model tester") << ": "
                      << message.toStdString();
    }
    if (g_passOn != nullptr) {
        g_passOn(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
}

} // namespace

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
    g_passOn = qInstallMessageHandler(failOnScreenWarnings);
    QGuiApplication application{argc, argv};
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
