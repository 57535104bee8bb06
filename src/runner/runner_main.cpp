// The window program: it owns the application and its one window, hosts the
// App, and answers the App's window requests.
#include "app/app_entry.h"
#include "app/window_options.h"
#include "runner/first_frame_report.h"
#include "l10n/app_lang.h"
#include "l10n/messages.h"
#include "platform/platform_language.h"
#include "runner/instance_listener.h"
#include "runner/instance_server.h"
#include "runner/instance_socket.h"
#include "runner/instance_texts.h"
#include "runner/main_overlay_window.h"
#include "runner/platform_choice.h"
#include "runner/quit_signals.h"
#include "state/persist_store_io.h"
#include "ui/game_session.h"

#include <QGuiApplication>
#include <QImage>
#include <QMetaObject>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// How long a "--grab" lets the lists settle after the window's first frame,
// and how long it waits for that frame before grabbing without it.
constexpr std::chrono::milliseconds kListsSettle{500};
constexpr std::chrono::seconds kGrabDeadline{10};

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

// "--grab FILE": once the window is up, its picture is written to FILE and
// the game ends as after a quit; the lines of "--grab-typing" are typed first
// (to show another panel, say). With QT_QPA_PLATFORM=offscreen this needs no
// display (scripts/screenshot).
void grabWhenDrawn(QQuickWindow& window, qm::GameSession& session, const QString& file,
                   const std::vector<std::string>& typing)
{
    for (const std::string& line : typing) session.runCommand(QString::fromStdString(line));
    const auto grab = [&window, file] {
        if (!window.grabWindow().save(file)) std::cerr << "quillmoss: could not write " << file.toStdString() << "\n";
        QGuiApplication::quit();
    };
    // Counted from the first frame on screen. Grabbing lays out and draws a
    // frame itself, but a list's length is first guessed from the rows made
    // for that frame and only settles over the frames after it (a panel's
    // scroll bar is drawn shorter until then).
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [once, &window, grab] {
        if (QObject::disconnect(*once)) QTimer::singleShot(kListsSettle, &window, grab);
    });
    // A window that is never drawn (no screen shows it) is grabbed all the same.
    QTimer::singleShot(kGrabDeadline, &window, [once, grab] {
        if (QObject::disconnect(*once)) grab();
    });
}

// Where the game running on this player's save listens, or why nowhere can be used.
qm::SocketPlace runningGameSocket()
{
    std::error_code error;
    return qm::instanceSocketPlace(std::getenv("XDG_RUNTIME_DIR"), std::filesystem::temp_directory_path(error),
                                   qm::supportDir().string());
}

// Before a game is open its language is not known: the system's speaks.
const qm::GameMessages& systemLanguageMessages()
{
    return qm::GameMessages::forLang(qm::app_lang::fromPlatformLanguage(qm::platformLanguage()));
}

// Without its socket the game runs all the same, only alone; the player hears why.
void tellAlone(qm::RunningGame& game, const qm::SocketBlock& block)
{
    const std::string line = qm::aloneLine(game.messages(), block);
    game.logSystemLine(line);
    std::cerr << line << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    // Options that need no window are answered, and unknown ones refused, before any display is opened.
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const qm::WindowCommandLine commandLine = qm::readWindowCommandLine(args);
    if (commandLine.exitCode) return *commandLine.exitCode;
    const qm::WindowOptions& options = commandLine.window;

    chooseBackends();
    QGuiApplication application{argc, argv};
    QGuiApplication::setApplicationName(QStringLiteral("Quillmoss"));
    // The installed desktop entry's name: Wayland shells match the window to it.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillmoss.Quillmoss"));
    const qm::QuitSignals quitSignals;

    // One window per save: a second start hands its wish to the running one
    // ("--toggle" hides or shows it, a plain start brings it forward).
    const qm::InstanceRequest wish = options.toggle ? qm::InstanceRequest::toggle : qm::InstanceRequest::show;
    const qm::SocketPlace socket = runningGameSocket();
    // Every ask of this start together waits no longer than this.
    const auto deadline = std::chrono::steady_clock::now() + qm::kAskBudget;
    qm::Asked asked = qm::askRunningInstance(socket, wish, deadline);
    if (asked.answer == qm::Asked::Answer::taken) return EXIT_SUCCESS;

    qm::MainOverlayWindow window;
    qm::reportFirstFrame(window);
    // The socket is claimed the moment the save is won, long before the window
    // takes callers: a start meanwhile waits for it rather than being refused.
    std::optional<qm::Listening> claimed;
    qm::AppLaunch launch = qm::launchQuillmoss(qm::AppHost{window, window.registerWindowChannel(), [&claimed, &socket] {
                                                               claimed.emplace(qm::InstanceListener::claim(socket));
                                                           }});
    if (!launch.game) {
        // A window starting at the same moment may have won the save: once it
        // takes callers, it takes the wish.
        if (asked.answer == qm::Asked::Answer::noGame || asked.answer == qm::Asked::Answer::starting) {
            asked = qm::askStartingInstance(socket, wish);
        }
        if (asked.answer == qm::Asked::Answer::taken) return EXIT_SUCCESS;
        // Held by a game that does not answer, whose window cannot be reached, or by the terminal edition.
        for (const std::string& line : qm::refusalLines(systemLanguageMessages(), launch.refusal.value_or(""), asked)) {
            std::cerr << line << "\n";
        }
        return EXIT_FAILURE;
    }
    window.placeAtStart();
    // Shown: the window takes callers from here (a game that keeps nothing claims its socket only now).
    qm::Listening listening =
        qm::InstanceListener::open(claimed ? std::move(*claimed) : qm::InstanceListener::claim(socket));
    std::optional<qm::InstanceServer> server;
    if (listening.listener) {
        server.emplace(std::move(*listening.listener), window, window);
    } else if (listening.block) {
        tellAlone(*launch.game, *listening.block);
    }
    if (options.grab) {
        grabWhenDrawn(window, *launch.game->session(), QString::fromStdString(*options.grab), options.grabTyping);
    }

    const int code = QGuiApplication::exec();
    // Nobody serves second starts any more: they find no socket rather than one that does not answer.
    server.reset();
    // The game goes before the window, waiting for its last save.
    launch.game.reset();
    return code;
}
