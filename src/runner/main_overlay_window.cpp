#include "runner/main_overlay_window.h"

#include "panels/theme.h"
#include "runner/window_requests.h"
#include "ui/theme_colour.h"

#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>

#include <cmath>

namespace qm {

namespace {

constexpr int kLatePlacementMs = 150;
// A move is taken as over once the window has stood this long with no button down.
constexpr int kMoveSettleMs = 200;

[[nodiscard]] int pixels(std::int64_t value)
{
    return static_cast<int>(value);
}

} // namespace

MainOverlayWindow::MainOverlayWindow()
{
    // Set before anything is drawn, so no other colour ever shows.
    setColor(themeColour(theme::kBackground));
    setFlags(Qt::Window | Qt::FramelessWindowHint);
    setTitle(QStringLiteral("Quillmoss"));
    QQuickView::resize(pixels(kOverlayWidth), pixels(kOverlayHeight));

    m_moveSettle.setSingleShot(true);
    m_moveSettle.setInterval(kMoveSettleMs);
    connect(&m_moveSettle, &QTimer::timeout, this, &MainOverlayWindow::settleAfterMove);
    connect(this, &QWindow::xChanged, &m_moveSettle, qOverload<>(&QTimer::start));
    connect(this, &QWindow::yChanged, &m_moveSettle, qOverload<>(&QTimer::start));
    connect(this, &QWindow::screenChanged, this, &MainOverlayWindow::followScreen);
    followScreen(screen());
}

void MainOverlayWindow::followScreen(QScreen* now)
{
    disconnect(m_screenArea);
    if (now == nullptr) return;
    m_screenArea = connect(now, &QScreen::availableGeometryChanged, this, [this] { keepOnScreen(*this); });
    keepOnScreen(*this);
}

void MainOverlayWindow::settleAfterMove()
{
    // Still held: the drag goes on.
    if (mouseButtonHeld()) {
        m_moveSettle.start();
        return;
    }
    keepOnScreen(*this);
}

void MainOverlayWindow::placeAtStart()
{
    positionOverlay(*this, kOverlayWidth, kOverlayHeight);
    // A window hidden meanwhile (the boss key pressed as the game started) stays hidden.
    const auto placeAgain = [this] {
        if (isVisible()) positionOverlay(*this, kOverlayWidth, kOverlayHeight);
    };
    // The window is the timers' context: they die with it.
    QTimer::singleShot(0, this, placeAgain);
    QTimer::singleShot(kLatePlacementMs, this, placeAgain);
}

HostMessenger MainOverlayWindow::registerWindowChannel()
{
    return [window = QPointer<MainOverlayWindow>{this}](std::string_view channel, const WindowBytes& message) {
        if (channel != kWindowChannel) return WindowBytes{};
        // Window calls are made on the application's main thread only.
        if (QThread::currentThread() != QCoreApplication::instance()->thread()) {
            return encodeReply(WindowReply::error("wrong_thread", "Window calls belong to the main thread"));
        }
        return answerWindowMessage(window.data(), message);
    };
}

WindowFrame MainOverlayWindow::frame() const
{
    const QRect now = geometry();
    return WindowFrame{now.x(), now.y(), now.width(), now.height()};
}

std::optional<WindowFrame> MainOverlayWindow::availableArea() const
{
    const QScreen* on = screen();
    if (on == nullptr) on = QGuiApplication::primaryScreen();
    if (on == nullptr) return std::nullopt;
    const QRect area = on->availableGeometry();
    // At a fractional scale each edge of the window is rounded to device pixels
    // on its own: a pixel to spare keeps its last row and column on the screen.
    const qreal ratio = on->devicePixelRatio();
    const int spare = ratio == std::floor(ratio) ? 0 : 1;
    return WindowFrame{area.x(), area.y(), area.width() - spare, area.height() - spare};
}

void MainOverlayWindow::setFrame(WindowFrame frame)
{
    setGeometry(pixels(frame.x), pixels(frame.y), pixels(frame.width), pixels(frame.height));
    update();
}

void MainOverlayWindow::resizeTo(std::int64_t width, std::int64_t height)
{
    QQuickView::resize(pixels(width), pixels(height));
}

void MainOverlayWindow::bringToFront()
{
    show();
    raise();
    requestActivate();
}

void MainOverlayWindow::takeOffScreen()
{
    QQuickView::hide();
}

void MainOverlayWindow::setFloating(bool floating)
{
    setFlag(Qt::WindowStaysOnTopHint, floating);
}

bool MainOverlayWindow::mouseButtonHeld() const
{
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

void MainOverlayWindow::beginSystemMove()
{
    // A window manager without the move request leaves the window where it is.
    static_cast<void>(startSystemMove());
}

void MainOverlayWindow::quitApplication()
{
    // The event loop ends; the runner then takes the game down, last save included.
    QCoreApplication::quit();
}

} // namespace qm
