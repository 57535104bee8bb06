#pragma once

#include "commands/command_context.h"
#include "commands/command_router.h"
#include "commands/spoken_news.h"
#include "config/build_settings.h"
#include "game/ready_watch.h"
#include "game/upcoming.h"
#include "model/game_state.h"
#include "panels/panel_action.h"
#include "panels/status_spans.h"
#include "platform/clock.h"
#include "platform/desktop_notifier.h"
#include "platform/desktop_shell.h"
#include "platform/dispatcher.h"
#include "platform/random.h"
#include "platform/world_timer.h"
#include "state/persist_store.h"
#include "state/persist_store_io.h"
#include "state/ready_notices.h"
#include "state/update_check.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace qm {

// What the front end hands the game at start. Every port must outlive the controller.
struct BootPorts {
    const Clock& clock;
    Dispatcher& dispatcher;
    DesktopShell& shell;
    WorldTimer& timer;
    // The system's language tag ("pl_PL", "en-US" …), used until the player picks one.
    std::string platformLanguage{};
    std::string websiteUrl{kWebsiteUrl};
    bool checkForUpdate{true};
    // The program that asks the website; nothing is asked when it is missing.
    std::filesystem::path versionFetcher{installedVersionFetcher()};
    // How long the check may take before it gives up.
    std::int64_t updateCheckLimitMs{kUpdateCheckLimitMs};
    // Makes the session's one generator at boot; the world tick, every command,
    // quests and the status line draw from it rather than seeding their own.
    std::function<std::unique_ptr<Random>()> makeRandom{[] { return std::make_unique<SystemRandom>(); }};
    // Called the moment the save file is this game's alone, before the game is
    // read from it: the window program claims its socket there, so that a
    // start meanwhile knows a window is on its way.
    std::function<void()> onSaveHeld{};
    // Where notices of finished jobs go up while the window is out of sight;
    // none (the terminal edition) puts nothing up.
    DesktopNotifier* notifier{nullptr};
};

class GameController;

// What the latest finished event (a command, a beat of the world clock, a
// notice) added to the log, and why: the window speaks it once the event is over.
struct LogNews {
    // Grows with every such event: a number not seen before is news not yet heard.
    std::int64_t number{0};
    // The log's revision before the event.
    std::int64_t since{0};
    NewsOrigin origin{NewsOrigin::start};
};

// The controller, or why there is none: another running game holds the save.
struct GameBoot {
    // Null exactly when the boot was refused.
    std::unique_ptr<GameController> controller{};
    StoreOpening opening{StoreOpening::file};
    // The player-facing reason of a refusal ("boot_save_locked").
    std::optional<std::string> refusal{};
};

// The one object the screen talks to: it boots the game, runs the world clock,
// turns typed lines and clicks into commands and tells the screen to redraw.
// Lives on the UI thread.
class GameController {
public:
    using ListenerId = std::int64_t;

    // A typed line longer than this is refused before it is echoed, kept or run.
    static constexpr std::size_t kMaxLineBytes = 4096;
    // The history keeps this many of the newest lines.
    static constexpr std::size_t kHistoryLimit = 500;

    [[nodiscard]] static GameBoot boot(BootPorts ports);

    ~GameController();
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    void runCommand(std::string_view text, bool echo = true);
    [[nodiscard]] std::optional<std::string> historyUp();
    [[nodiscard]] std::optional<std::string> historyDown();
    [[nodiscard]] std::optional<std::string> autocomplete(std::string_view text);

    void setView(std::string id);
    void setShopMode(std::string mode);
    void setToolsMode(std::string mode);
    void setKitchenMode(std::string mode);
    void selectSeed(std::optional<std::string> id);
    // A click on plot `index` (0-based) becomes the command that plot asks for.
    void onSlotClick(std::int64_t index);
    void toggleExpanded();
    // The window is on a screen with this much free room (or moved to another):
    // a zoom that no longer fits is taken down to the largest that does, and the log says so.
    void setScreenRoom(ScreenRoom room);
    // News from the program the game runs in (that second starts cannot reach
    // its window, say): a system line, shown at once.
    void logHostLine(std::string text);

    // One beat of the world clock.
    void tick();
    // Forgets a selected seed (or hive) the player no longer holds.
    void pruneEmptySelectedSeed();
    // Waits for every save asked for so far; nothing when the game's last
    // state is on disk, otherwise why it is not.
    [[nodiscard]] SaveOutcome settleSaves();

    [[nodiscard]] std::vector<StatusSpan> statusChipSpans();
    // What happens next on the farm, soonest first. Worked out again only
    // after the world's beat or a command changed the farm.
    [[nodiscard]] const std::vector<UpcomingEvent>& upcoming();
    // The status tip's line of the soonest thing to become ready, if any.
    [[nodiscard]] std::optional<std::string> soonestReadyTip();

    ListenerId addListener(std::function<void()> listener);
    void removeListener(ListenerId id);

    [[nodiscard]] GameState& state() { return m_ctx.state; }
    [[nodiscard]] CommandContext& context() { return m_ctx; }
    [[nodiscard]] CommandRouter& router() { return m_router; }
    // The session's one generator, for screens whose looking may settle chance
    // (a quest come due, a dish whose time is up).
    [[nodiscard]] Random& random() { return *m_random; }
    [[nodiscard]] bool expanded() const { return m_expanded; }
    [[nodiscard]] const LogNews& news() const { return m_news; }
    [[nodiscard]] const std::vector<std::string>& history() const { return m_history; }

private:
    // Shared with posted work so that work arriving after the controller is gone does nothing.
    struct Lifetime {};

    GameController(BootPorts ports, std::unique_ptr<Random> random, std::unique_ptr<PersistStore> store,
                   CommandContext ctx, SaveOutcome unkept, SaveMove move);

    void installHooks();
    void logBootLines();
    // The world's step at this moment, its lines logged; true when there were any.
    bool beatWorld();
    void watchSaving();
    void checkForUpdate();
    void notify();
    // The farm changed: what comes next is worked out again when asked.
    void farmChanged() { m_upcomingStale = true; }
    // Crops ripe and dishes done since the last beat: the ripening line, and a
    // notice on the desktop when the player is away and asked for them.
    void tellReady(std::vector<GameLogLine>& lines, std::int64_t now);
    void putNoticeUp(std::int64_t now);
    // The event that began at log revision `since` is over.
    void recordNews(std::int64_t since, NewsOrigin origin);

    BootPorts m_ports;
    std::unique_ptr<Random> m_random;
    std::unique_ptr<PersistStore> m_store;
    // Why nothing of this run reaches the disk, when the save folder cannot be written.
    SaveOutcome m_unkept;
    SaveMove m_move;
    CommandContext m_ctx;
    CommandRouter m_router{m_ctx};
    bool m_expanded{true};
    LogNews m_news{};
    std::vector<UpcomingEvent> m_upcoming{};
    bool m_upcomingStale{true};
    ReadyWatch m_readyWatch{};
    ReadyNotices m_notices{};
    // The log has said that no notification service answered.
    bool m_noServiceTold{false};
    std::vector<std::string> m_history{};
    std::int64_t m_historyIndex{-1};
    std::vector<std::pair<ListenerId, std::function<void()>>> m_listeners{};
    ListenerId m_nextListenerId{1};
    std::shared_ptr<Lifetime> m_lifetime{std::make_shared<Lifetime>()};
    // Last, so it is stopped and joined first: quitting cuts a slow check short.
    std::jthread m_updateCheck{};
};

// Carries out a panel element's steps on the controller, in order.
void performPanelAction(GameController& controller, const PanelAction& action);

} // namespace qm
