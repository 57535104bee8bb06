#include "app/app_entry.h"

#include "app/dbus_notifier.h"
#include "app/screen_room_follower.h"
#include "app/ui_dispatcher.h"
#include "app/world_clock_timer.h"
#include "l10n/l10n.h"
#include "platform/clock.h"
#include "state/game_controller.h"
#include "ui/game_session.h"
#include "ui/theme/colour_emoji.h"

#include <QLocale>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickView>

namespace qm {

namespace {

// Where qt_add_qml_module puts the module's files among the resources.
constexpr const char* kImportPath = "qrc:/qt/qml";
constexpr const char* kRootScreen = "qrc:/qt/qml/Quillmoss/QuillmossApp.qml";

} // namespace

// The ports come first so they outlive the controller that uses them.
struct RunningGame::Parts {
    explicit Parts(HostMessenger messenger) : shell{std::move(messenger)} {}

    ~Parts()
    {
        // The screen goes before the objects it binds to, and no beat of the
        // clock may reach a controller that is going.
        if (view) view->setSource(QUrl{});
        room.reset();
        session.reset();
        timer.stop();
        controller.reset();
    }

    SystemClock clock{};
    UiDispatcher dispatcher{};
    ChannelDesktopShell shell;
    WorldClockTimer timer{};
    std::unique_ptr<DbusNotifier> notifier{};
    std::unique_ptr<GameController> controller{};
    std::unique_ptr<GameSession> session{};
    std::unique_ptr<ScreenRoomFollower> room{};
    QPointer<QQuickView> view{};
};

RunningGame::RunningGame(std::unique_ptr<Parts> parts) : m_parts{std::move(parts)} {}

RunningGame::~RunningGame() = default;

GameSession* RunningGame::session() const
{
    return m_parts->session.get();
}

const GameMessages& RunningGame::messages() const
{
    return L10n::m();
}

void RunningGame::logSystemLine(std::string line)
{
    m_parts->controller->logHostLine(std::move(line));
}

AppLaunch launchQuillmoss(AppHost host)
{
    auto parts = std::make_unique<RunningGame::Parts>(std::move(host.messenger));
    BootPorts ports{parts->clock, parts->dispatcher, parts->shell, parts->timer, QLocale::system().name().toStdString()};
    ports.onSaveHeld = std::move(host.onSaveHeld);
    QQuickView& view = host.view;
    // In sight: shown, not minimised, and the window the keys go to.
    parts->notifier = std::make_unique<DbusNotifier>(
        [window = QPointer<QQuickView>{&view}] {
            return window && window->isVisible() && window->visibility() != QWindow::Minimized && window->isActive();
        },
        [shell = &parts->shell] { shell->show(); });
    ports.notifier = parts->notifier.get();
    GameBoot boot = GameController::boot(std::move(ports));
    if (!boot.controller) return AppLaunch{nullptr, boot.refusal};

    parts->controller = std::move(boot.controller);
    parts->session = std::make_unique<GameSession>(*parts->controller, parts->shell);
    QQmlEngine::setObjectOwnership(parts->session.get(), QQmlEngine::CppOwnership);

    preferColourEmojiInText();
    parts->view = &view;
    // A zoom too large for the screen is taken down, at start and whenever the screen changes.
    parts->room = std::make_unique<ScreenRoomFollower>(
        view, [controller = parts->controller.get()](ScreenRoom room) { controller->setScreenRoom(room); });
    // Hidden or minimised, the screen is left alone; shown, it catches up.
    QObject::connect(&view, &QWindow::visibilityChanged, parts->session.get(),
                     [session = parts->session.get()](QWindow::Visibility visibility) {
                         session->setOnScreen(visibility != QWindow::Hidden && visibility != QWindow::Minimized);
                     });
    view.engine()->addImportPath(QString::fromLatin1(kImportPath));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.setInitialProperties({{QStringLiteral("session"), QVariant::fromValue(parts->session.get())}});
    view.setSource(QUrl{QString::fromLatin1(kRootScreen)});
    return AppLaunch{std::make_unique<RunningGame>(std::move(parts)), std::nullopt};
}

} // namespace qm
