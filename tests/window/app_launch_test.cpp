// The App in a real Qt Quick window on the offscreen platform: it boots the
// game, loads its QML, asks for the window it needs, and takes the game down
// with its save written. Every test plays in a HOME of its own.
#include "app/app_entry.h"
#include "config/build_settings.h"
#include "l10n/messages.h"
#include "platform/window_codec.h"
#include "support/quick_items.h"
#include "ui/game_session.h"

#include <QAbstractItemModel>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The alpha byte is FF because grabbed pixels are compared with this as whole ARGB values.
constexpr QRgb kStealthBg = 0xFF0F1216;

// The host's end of the channels: it writes down every call and answers success.
struct RecordingHost {
    std::vector<std::string> channels{};
    std::vector<qm::WindowCall> calls{};

    // The returned function keeps a pointer to this host, so the host must outlive the game. The
    // tests declare it before the launch, and it is therefore destroyed after it.
    qm::HostMessenger messenger()
    {
        return [this](std::string_view channel, const qm::WindowBytes& message) {
            channels.emplace_back(channel);
            // A message that cannot be decoded still leaves its channel name behind, so `channels`
            // can grow longer than `calls`.
            if (const std::optional<qm::WindowCall> call = qm::decodeCall(message)) calls.push_back(*call);
            return qm::encodeReply(qm::WindowReply::success());
        };
    }
};

// Stands in for the browser: writes down every address the desktop is asked to open.
class UrlRecorder final : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened{};

public Q_SLOTS:
    // Qt calls this slot by its name, given as the string "open", so a rename must be made in both
    // places.
    void open(const QUrl& url) { opened.append(url); }
};

// The log as the terminal pane lists it.
QStringList logLinesOf(const QQuickView& view)
{
    // A missing root, list or model gives an empty result, so a size check fails cleanly instead
    // of reading through a null pointer. The text role is looked up by name because its number
    // belongs to the model.
    QQuickItem* list = qm::test::findItem(view.rootObject(), QStringLiteral("terminalList"));
    const auto* model = list != nullptr ? qobject_cast<QAbstractItemModel*>(list->property("model").value<QObject*>())
                                        : nullptr;
    QStringList lines;
    for (int row = 0; model != nullptr && row < model->rowCount(); ++row) {
        lines.append(model->data(model->index(row, 0), model->roleNames().key("text")).toString());
    }
    return lines;
}

} // namespace

// Qt Test runs each private slot as a test, with `init` before it and `cleanup` after it. Each
// launch gets its own host and view, and shares only the temporary home of that test.
class AppLaunchTest final : public QObject {
    Q_OBJECT

private:
    [[nodiscard]] QString supportDir() const { return m_home->path() + "/.local/share/Quillmoss"; }
    [[nodiscard]] QString saveFile() const { return supportDir() + "/quillmoss-state-v11.json"; }

    // Optional, so that `init` can make a new directory for each test and `cleanup` can drop it at
    // a chosen moment.
    std::optional<QTemporaryDir> m_home{};

private Q_SLOTS:
    void init()
    {
        m_home.emplace();
        QVERIFY(m_home->isValid());
        qputenv("HOME", m_home->path().toUtf8());
        // A set `XDG_DATA_HOME` would take the place of `~/.local/share`, and `supportDir` would
        // then point at the wrong directory.
        qunsetenv("XDG_DATA_HOME");
    }

    // Destroying the temporary directory deletes it with the save inside. The test's own game is a
    // local and is gone by then.
    void cleanup() { m_home.reset(); }

    void Launch_BootReportIsOnScreenBeforeTheFirstFrame()
    {
        RecordingHost host;
        QQuickView view;
        view.resize(520, 540);
        // A launch gives either a game or a refusal text, so the tests look at `game` before they
        // use it.
        qm::AppLaunch launch = qm::launchQuillmoss(qm::AppHost{view, host.messenger()});
        QVERIFY(launch.game);
        QVERIFY(!launch.refusal);

        // Before the event loop has run once, the root screen holds the boot lines.
        const QStringList lines = logLinesOf(view);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.first(), QStringLiteral("proc-monitor online"));
        QCOMPARE(lines.last(), QStringLiteral("save: file · plant from stock · dig: confirm or click again"));

        // Drawn: the dark background at the corners, text in the top rows.
        view.show();
        // The window must be exposed before it is grabbed, as the scene has to be drawn first.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        const QImage image = view.grabWindow();
        QCOMPARE(image.size(), QSize(520, 540));
        for (const QPoint corner : {QPoint{0, 0}, QPoint{519, 0}, QPoint{0, 539}, QPoint{519, 539}}) {
            QCOMPARE(QColor{image.pixel(corner)}, QColor::fromRgba(kStealthBg));
        }
        // Counts pixels in the top 80 rows that differ from the background. Asking for more than
        // 200 of the 41,600 proves that text is there without tying the test to a font.
        int inked = 0;
        for (int y = 0; y < 80; ++y) {
            for (int x = 0; x < 520; ++x) inked += image.pixel(x, y) != kStealthBg ? 1 : 0;
        }
        QVERIFY2(inked > 200, qPrintable(QStringLiteral("%1 text pixels").arg(inked)));
    }

    void Launch_AsksForTheFullOverlayAtTheNormalLevel()
    {
        RecordingHost host;
        QQuickView view;
        qm::AppLaunch launch = qm::launchQuillmoss(qm::AppHost{view, host.messenger()});
        QVERIFY(launch.game);

        // The order counts: the size is asked for first, then the normal window level. These two
        // are the only requests made by a launch, which is why later calls start at index 2.
        const std::vector<qm::WindowCall> expected{
            {"setSize", qm::WindowMap{{"width", 520}, {"height", 540}}},
            {"setAlwaysOnTop", qm::WindowMap{{"value", false}}},
        };
        QVERIFY(host.calls == expected);
        QVERIFY(host.channels == std::vector<std::string>(2, "quillmoss/window"));

        // The title bar's requests reach the host too.
        launch.game->session()->startDrag();
        // Quitting is only a request to the host, so the game is still there when the calls are
        // counted.
        launch.game->session()->quit();
        QCOMPARE(host.calls.size(), std::size_t{4});
        QCOMPARE(host.calls[2].method, std::string{"startDrag"});
        QCOMPARE(host.calls[3].method, std::string{"quit"});
    }

    void SystemLine_FromTheWindowProgram_ShowsInTheLogInTheGamesLanguage()
    {
        RecordingHost host;
        QQuickView view;
        qm::AppLaunch launch = qm::launchQuillmoss(qm::AppHost{view, host.messenger()});
        QVERIFY(launch.game);
        const std::pair<const char*, QString> languages[] = {{"pl", QStringLiteral("postęp znów jest zapisywany")},
                                                             {"en", QStringLiteral("progress is saved again")}};
        for (const auto& [code, said] : languages) {
            launch.game->session()->runCommand(QStringLiteral("lang %1").arg(code));
            // The text is looked up after the language command has run. Fetched before the loop,
            // it would stay in the old language.
            launch.game->logSystemLine(launch.game->messages()("save_working"));
            QCOMPARE(logLinesOf(view).last(), said);
        }
    }

    void Teardown_RemovesTheScreenAndWritesTheLastChange()
    {
        RecordingHost host;
        QQuickView view;
        qm::AppLaunch launch = qm::launchQuillmoss(qm::AppHost{view, host.messenger()});
        QVERIFY(launch.game);
        launch.game->session()->runCommand(QStringLiteral("lang pl"));
        // The command's answer reaches the screen's log.
        QVERIFY(logLinesOf(view).size() > 3);

        // Dropping the game takes its screen out of the view, which lives on, and writes the
        // pending change. The file is therefore read only after this.
        launch.game.reset();
        QVERIFY(view.rootObject() == nullptr);

        QFile file{saveFile()};
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
        QVERIFY(root.contains("game-state"));
        QCOMPARE(root.value("meta").toObject().value("locale").toString(), QStringLiteral("pl"));
    }

    void OpenExternalUrl_AsksTheDesktopToOpenTheWebsite()
    {
        RecordingHost host;
        QQuickView view;
        qm::AppLaunch launch = qm::launchQuillmoss(qm::AppHost{view, host.messenger()});
        QVERIFY(launch.game);

        UrlRecorder browser;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
        launch.game->session()->openExternalUrl();
        // The handler is registered for the whole process while `browser` is a local, so it has to
        // be removed before the test ends.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

        // Passes the length along, so the conversion does not depend on a closing zero byte.
        const QUrl website{QString::fromUtf8(qm::kWebsiteUrl.data(), static_cast<qsizetype>(qm::kWebsiteUrl.size()))};
        QCOMPARE(browser.opened, QList<QUrl>{website});
        // Opening the website is no window request.
        QCOMPARE(host.calls.size(), std::size_t{2});
    }

    void Launch_WhileAnotherGameHoldsTheSave_IsRefusedWithoutWriting()
    {
        // The home is new and `open` creates the file but not its directories, so the path must be
        // made first.
        QVERIFY(QDir{}.mkpath(supportDir()));
        const QByteArray lockPath = (supportDir() + "/quillmoss.lock").toUtf8();
        const int lock = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        QVERIFY(lock >= 0);
        // A `flock` lock belongs to the opened file, not to the process. A second open of the same
        // file conflicts with it, so the test can play the other game itself. `LOCK_NB` makes it
        // fail at once instead of waiting.
        QCOMPARE(::flock(lock, LOCK_EX | LOCK_NB), 0);

        RecordingHost host;
        QQuickView view;
        qm::AppLaunch launch = qm::launchQuillmoss(qm::AppHost{view, host.messenger()});
        ::close(lock);

        QVERIFY(!launch.game);
        QCOMPARE(launch.refusal.value_or(""), std::string{"another Quillmoss is running on this save — close it first"});
        // The refusal comes before any visible work: no screen is loaded, no window request is
        // sent and no save appears.
        QVERIFY(view.rootObject() == nullptr);
        QVERIFY(host.calls.empty());
        QVERIFY(!QFile::exists(saveFile()));
    }
};

// Written out by hand because the graphics API must be chosen before the first Quick window
// exists. The application object comes next, as the views need it, and the result of `qExec`
// becomes the exit code, zero when all tests pass.
int main(int argc, char** argv)
{
    // The renderer the window program uses by default; grabs need no GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication application{argc, argv};
    AppLaunchTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "app_launch_test.moc"
