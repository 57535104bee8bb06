// The window program: it owns the application and its one window, hosts the
// App, and answers the App's window requests.
#include "app/app_entry.h"
#include "runner/first_frame_report.h"
#include "runner/main_overlay_window.h"
#include "runner/platform_choice.h"
#include "runner/quit_signals.h"

#include <QGuiApplication>
#include <QQuickWindow>

#include <cstdlib>
#include <iostream>

namespace {

std::optional<std::string> environment(std::string_view name)
{
    const char* value = std::getenv(std::string{name}.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string{value};
}

// Before the application exists: which windowing platform, which renderer.
void chooseBackends()
{
    if (const std::optional<std::string> platform = qm::preferredQtPlatform(environment)) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
    }
    // A small, mostly still window draws cheapest on the CPU and needs no GPU
    // driver; a backend the player chose wins.
    if (!environment("QT_QUICK_BACKEND") && !environment("QSG_RHI_BACKEND")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
}

} // namespace

int main(int argc, char** argv)
{
    chooseBackends();
    QGuiApplication application{argc, argv};
    QGuiApplication::setApplicationName(QStringLiteral("Quillmoss"));
    const qm::QuitSignals quitSignals;

    qm::MainOverlayWindow window;
    qm::reportFirstFrame(window);
    qm::AppLaunch launch = qm::launchQuillmoss(qm::AppHost{window, window.registerWindowChannel()});
    if (!launch.game) {
        // Another running game holds the save: no second writer, no window.
        std::cerr << launch.refusal.value_or("") << "\n";
        return EXIT_FAILURE;
    }
    window.placeAtStart();

    const int code = QGuiApplication::exec();
    // The game goes before the window, waiting for its last save.
    launch.game.reset();
    return code;
}
