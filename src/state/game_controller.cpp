/*
 * Runs one game session for the screen: it opens the save, builds the controller, and turns typed
 * lines, plot clicks and timer beats into changes of the shared command context. Booting opens the
 * store first, and installs the context's hooks before the timer starts. A command or a beat notes
 * the log revision, changes the state, marks the list of coming events stale, records its news and
 * notifies the listeners last, so they read a finished result. Results from the save writer and
 * the update worker come back through the dispatcher and test a lifetime token before they touch
 * the controller.
 */
#include "state/game_controller.h"

#include "config/weather_items.h"
#include "game/away_summary.h"
#include "game/garden.h"
#include "game/grow.h"
#include "game/inventory.h"
#include "game/kitchen.h"
#include "game/quests.h"
#include "game/systems.h"
#include "game/upcoming_texts.h"
#include "game/weather_forecast.h"
#include "l10n/catalog.h"
#include "l10n/l10n.h"
#include "l10n/text_case.h"
#include "state/bind_persistence.h"
#include "state/l10n_store.h"
#include "state/save_move_line.h"
#include "state/speech_store.h"
#include "state/update_check.h"

#include <algorithm>

namespace qm {

namespace {

// An empty string counts as no selection, the same as no value.
[[nodiscard]] bool hasSelection(const std::optional<std::string>& seed)
{
    return seed.has_value() && !seed->empty();
}

} // namespace

// Ports are read here up to the point where they are moved into the controller; after that only
// the controller's own copy may be used. A refusal returns before the random generator, the
// context or the timer is touched.
GameBoot GameController::boot(BootPorts ports)
{
    OpenedStore opened = openPersistStore(ports.clock);
    if (opened.opening == StoreOpening::locked || !opened.store) {
        // Never a second writer on a save another running game holds. The chosen
        // language lives in that save, so the refusal speaks the system's.
        const GameMessages& messages = GameMessages::forLang(app_lang::fromPlatformLanguage(ports.platformLanguage));
        return GameBoot{nullptr, StoreOpening::locked, messages("boot_save_locked")};
    }
    const StoreOpening opening = opened.opening;
    // Only a store opened on the real save file is announced, and before the game is read from it.
    if (opening == StoreOpening::file && ports.onSaveHeld) ports.onSaveHeld();
    std::unique_ptr<Random> random = ports.makeRandom();
    CommandContext ctx = bootCommandContext(*opened.store, ports.platformLanguage, ports.clock, *random);

    // Moving the two owning pointers leaves the generator and the store at the same addresses, so
    // a reference taken while the context was built still holds.
    std::unique_ptr<GameController> controller{
        new GameController{std::move(ports), std::move(random), std::move(opened.store), std::move(ctx), opened.unkept,
                                                   std::move(opened.move)}};
    controller->installHooks();
    // The raw pointer stays right when the controller is moved into the returned GameBoot, since
    // only its owner changes.
    controller->m_ports.timer.start([raw = controller.get()] { raw->tick(); });
    controller->m_ports.shell.setOverlaySize(true, 100);
    controller->m_ports.shell.setAlwaysOnTop(false);
    controller->logBootLines();
    // What ripened or finished while the game was closed the away line tells, not the ripening line.
    static_cast<void>(controller->m_readyWatch.newlyReady(controller->m_ctx.state, controller->upcoming(),
                                                          controller->m_ctx.clock()));
    // Counting from revision 0 makes everything logged during boot part of the first news.
    controller->recordNews(0, NewsOrigin::start);
    controller->watchSaving();
    if (controller->m_ports.checkForUpdate) controller->checkForUpdate();
    return GameBoot{std::move(controller), opening, std::nullopt};
}

// Only takes ownership. The hooks capture this and are installed by boot once the object is
// complete.
GameController::GameController(BootPorts ports, std::unique_ptr<Random> random, std::unique_ptr<PersistStore> store,
                               CommandContext ctx, SaveOutcome unkept, SaveMove move)
    : m_ports{std::move(ports)}
    , m_random{std::move(random)}
    , m_store{std::move(store)}
    , m_unkept{unkept}
    , m_move{std::move(move)}
    , m_ctx{std::move(ctx)}
{
}

GameController::~GameController()
{
    // This callback is held by L10n itself, not by a member, so it would outlive the controller
    // and call into a destroyed object if it were left set.
    L10n::setOnChanged(nullptr);
}

void GameController::installHooks()
{
    m_ctx.onRefresh = [this] {
        farmChanged();
        pruneEmptySelectedSeed();
        notify();
    };
    m_ctx.onScale = [this](std::int64_t scale) {
        notify();
        m_ports.shell.setOverlaySize(m_expanded, scale);
    };
    // The get() waits until the language write has finished before the screen redraws; the three
    // hooks below ask for their save and go on at once.
    L10n::setOnChanged([this](AppLang) {
        saveLanguageToStore(*m_store).get();
        notify();
    });
    m_ctx.onLang = [this] { static_cast<void>(saveLanguageToStore(*m_store)); };
    m_ctx.onMute = [this] { static_cast<void>(saveWorldMutedToStore(*m_store, m_ctx.worldMuted)); };
    m_ctx.onNotify = [this] { static_cast<void>(saveNotifyReadyToStore(*m_store, m_ctx.notifyReady)); };
}

void GameController::logBootLines()
{
    const std::int64_t now = m_ctx.clock();
    GameState& state = m_ctx.state;
    m_ctx.log.log(L10n::m()("boot_online"), "system");

    const WeatherDef& weather = weatherInfo(state, now);
    const std::optional<QuestState> quest = ensureQuest(state, now, *m_random);
    // Runs before the label is logged, which is why the status line prefers the label in the state
    // over the copy taken one line earlier.
    relocalizeQuest(state);
    if (quest) {
        m_ctx.log.log(L10n::m()("boot_status", {{"emoji", weather.emoji},
                                                {"name", weatherName(weather.id)},
                                                {"label", state.quest ? state.quest->label : quest->label}}),
                      "dim");
    } else {
        m_ctx.log.log(L10n::m()("boot_status_wait", {{"emoji", weather.emoji},
                                                     {"name", weatherName(weather.id)},
                                                     {"dur", untilQuest(state, now)}}),
                      "dim");
    }
    m_ctx.log.log(L10n::m()("boot_save_file"), "dim");
    if (const std::optional<SaveMoveLine> move = saveMoveLine(m_move)) {
        m_ctx.log.log(move->text, move->warning ? "warning" : "system");
    }
    if (m_unkept) m_ctx.log.log(L10n::m()("boot_save_unkept", {{"why", saveProblemText(*m_unkept)}}), "warning");
    if (const std::optional<std::string> away = awaySummaryLine(state, now, *m_random)) m_ctx.log.log(*away, "system");
}

void GameController::watchSaving()
{
    // The writer tells of a turn from its own thread; the log hears it on the UI thread.
    m_store->watchSaving([this, alive = std::weak_ptr<Lifetime>{m_lifetime}](const SaveOutcome& outcome) {
        // The token is tested inside the posted work, on the thread the controller lives on, so
        // the controller cannot go away between the test and the use. The dispatcher is reached
        // through m_ports, which is declared before m_store and so still exists while the store is
        // being destroyed.
        m_ports.dispatcher.post([this, alive, outcome] {
            if (alive.expired()) return;
            const std::int64_t before = m_ctx.log.revision();
            // An outcome with a value is the reason saving fails; an empty one means it works
            // again.
            if (outcome) {
                m_ctx.log.log(L10n::m()("save_failing", {{"why", saveProblemText(*outcome)}}), "warning");
            } else {
                m_ctx.log.log(L10n::m()("save_working"), "success");
            }
            recordNews(before, NewsOrigin::notice);
            notify();
        });
    });
}

SaveOutcome GameController::settleSaves()
{
    return m_store->settle();
}

void GameController::checkForUpdate()
{
    // The worker only asks the website; the answer is logged back on the UI thread.
    m_updateCheck = std::jthread{[this, fetcher = m_ports.versionFetcher, url = m_ports.websiteUrl,
                                  limit = m_ports.updateCheckLimitMs,
                                  alive = std::weak_ptr<Lifetime>{m_lifetime}](std::stop_token stop) {
        std::optional<std::string> newer = fetchNewerVersion(fetcher, url, limit, stop);
        if (!newer) return;
        m_ports.dispatcher.post([this, url, alive, version = std::move(*newer)] {
            if (alive.expired()) return;
            const std::int64_t before = m_ctx.log.revision();
            m_ctx.log.log(L10n::m()("boot_update", {{"version", version}, {"url", url}}), "system", url);
            recordNews(before, NewsOrigin::notice);
            notify();
        });
    }};
}

// The one way in for typed lines and plot clicks. Blank text leaves no trace, while a refused long
// line still counts as news so that the error reaches the screen.
void GameController::runCommand(std::string_view text, bool echo)
{
    const std::string_view trimmedText = trimmed(text);
    if (trimmedText.empty()) return;
    const std::int64_t before = m_ctx.log.revision();
    // Measured in bytes after trimming, so surrounding blanks don't count and a letter outside
    // ASCII counts more than once.
    if (trimmedText.size() > kMaxLineBytes) {
        m_ctx.log.log(L10n::m()("line_too_long", {{"max", static_cast<std::int64_t>(kMaxLineBytes)}}), "error");
        recordNews(before, NewsOrigin::command);
        notify();
        return;
    }
    const std::string line{trimmedText};
    // Only a repeat of the newest line is dropped: "water 1", "water 1", "water 2", "water 1"
    // keeps three entries.
    if (m_history.empty() || m_history.back() != line) m_history.push_back(line);
    // One line at most is added per call, so removing one is enough to keep the limit.
    if (m_history.size() > kHistoryLimit) m_history.erase(m_history.begin());
    // Points one past the newest line, so the next step up shows that line.
    m_historyIndex = static_cast<std::int64_t>(m_history.size());
    m_router.run(line, echo);
    // Marked after every command, whether or not it changed the farm, and before the listeners are
    // told, so a redraw that asks for upcoming() gets a new list.
    farmChanged();
    pruneEmptySelectedSeed();
    recordNews(before, NewsOrigin::command);
    notify();
}

void GameController::logHostLine(std::string text)
{
    const std::int64_t before = m_ctx.log.revision();
    m_ctx.log.log(std::move(text), "system");
    recordNews(before, NewsOrigin::notice);
    notify();
}

// With three lines kept the index starts at 3; steps up give entries 2, 1 and 0, and then entry 0
// again.
std::optional<std::string> GameController::historyUp()
{
    if (m_history.empty()) return std::nullopt;
    if (m_historyIndex > 0) --m_historyIndex;
    const auto last = static_cast<std::int64_t>(m_history.size()) - 1;
    return m_history[static_cast<std::size_t>(std::clamp<std::int64_t>(m_historyIndex, 0, last))];
}

// From entry 1 of three this gives entry 2; the next step sets the index to 3 and answers an empty
// string, which stands for a fresh line. No value means there is no history at all.
std::optional<std::string> GameController::historyDown()
{
    if (m_history.empty()) return std::nullopt;
    const auto length = static_cast<std::int64_t>(m_history.size());
    if (m_historyIndex < length - 1) {
        ++m_historyIndex;
        return m_history[static_cast<std::size_t>(m_historyIndex)];
    }
    m_historyIndex = length;
    return std::string{};
}

std::optional<std::string> GameController::autocomplete(std::string_view text)
{
    // Several candidates are listed in the log: the screen hears of them at once.
    const std::int64_t revision = m_ctx.log.revision();
    std::optional<std::string> completed = m_router.autocomplete(text);
    if (m_ctx.log.revision() != revision) {
        recordNews(revision, NewsOrigin::command);
        notify();
    }
    return completed;
}

void GameController::setView(std::string id)
{
    m_ctx.view = std::move(id);
    notify();
}

void GameController::setShopMode(std::string mode)
{
    m_ctx.shopMode = std::move(mode);
    notify();
}

void GameController::setToolsMode(std::string mode)
{
    m_ctx.toolsMode = std::move(mode);
    notify();
}

void GameController::setKitchenMode(std::string mode)
{
    m_ctx.kitchenMode = std::move(mode);
    notify();
}

void GameController::selectSeed(std::optional<std::string> id)
{
    m_ctx.selectedSeed = std::move(id);
    notify();
}

// Commands count plots from 1, so index 2 becomes "dig 3" or "water 3". An index outside the farm
// is ignored.
void GameController::onSlotClick(std::int64_t index)
{
    GameState& state = m_ctx.state;
    if (index < 0 || index >= static_cast<std::int64_t>(state.slots.size())) return;
    const std::string n = std::to_string(index + 1);
    PlotSlot& slot = state.slots[static_cast<std::size_t>(index)];

    switch (slot.type) {
    case SlotType::obstacle:
        // Digging asks first; the same click again confirms.
        runCommand(slot.obstacleId == kBeehiveId ? "dig " + n + " blast" : "dig " + n, true);
        return;
    case SlotType::empty: {
        const std::optional<std::string>& seed = m_ctx.selectedSeed;
        // An empty plot with nothing selected ignores the click.
        if (!hasSelection(seed)) return;
        runCommand(*seed == kBeehiveId ? "hive " + n : "plant " + *seed + " " + n, false);
        return;
    }
    case SlotType::plant: {
        const std::int64_t now = m_ctx.clock();
        // Done before the pest is looked at, so the choice below goes by the slot as this call
        // leaves it.
        finishShooIfDue(slot, now);
        // Without a pest a ready plant is harvested and another watered. With one, pesticide in
        // stock wins over shooing, and a click while a shoo is already running does nothing.
        if (!slot.pest) {
            runCommand((isReady(state, index, now) ? "harvest " : "water ") + n, false);
        } else if (itemCount(state, "pesticide") >= 1) {
            runCommand("spray " + n, false);
        } else if (!shooRunning(slot, now)) {
            runCommand("shoo " + n, false);
        }
        return;
    }
    }
}

void GameController::toggleExpanded()
{
    m_expanded = !m_expanded;
    notify();
    m_ports.shell.setOverlaySize(m_expanded, m_ctx.uiScale);
}

// If 150 was asked and only 120 fits, the log names both and the scale becomes 120. When the scale
// already fits, nothing is logged or redrawn.
void GameController::setScreenRoom(ScreenRoom room)
{
    m_ctx.screenRoom = room;
    const std::int64_t asked = m_ctx.uiScale;
    const std::int64_t fitting = CommandContext::fittingUiScale(asked, room);
    if (fitting == asked) return;
    const std::int64_t before = m_ctx.log.revision();
    m_ctx.log.log(L10n::m()("zoom_no_room", {{"asked", asked}, {"n", fitting}}), "warning");
    // Recorded before the scale is set, because the scale hook notifies the listeners and they
    // should find this news then.
    recordNews(before, NewsOrigin::notice);
    // Redraws and resizes the window.
    static_cast<void>(m_ctx.setUiScale(fitting));
}

void GameController::tick()
{
    const std::int64_t before = m_ctx.log.revision();
    // A beat that logs nothing asks for no save and makes no news, yet the listeners are still
    // told so that times on screen move on.
    if (beatWorld()) {
        static_cast<void>(m_store->saveGameState(m_ctx.state));
        recordNews(before, NewsOrigin::world);
    }
    pruneEmptySelectedSeed();
    notify();
}

bool GameController::beatWorld()
{
    const std::int64_t now = m_ctx.clock();
    std::vector<GameLogLine> lines = tickWorldSystems(m_ctx.state, now, *m_random);
    // Must come before tellReady, which reads upcoming() and would otherwise compare against the
    // list from before this step.
    farmChanged();
    // May add the ripening line, so it runs before the lines are logged and counted: a crop
    // ripening alone is enough to make the beat answer true and be saved.
    tellReady(lines, now);
    for (const GameLogLine& line : lines) m_ctx.log.log(line.text, line.style);
    return !lines.empty();
}

void GameController::tellReady(std::vector<GameLogLine>& lines, std::int64_t now)
{
    const std::vector<UpcomingEvent> ready = m_readyWatch.newlyReady(m_ctx.state, upcoming(), now);
    std::vector<std::int64_t> ripe;
    for (const UpcomingEvent& event : ready) {
        // The spoken line covers crops only; the desktop notice counts every finished event.
        if (event.kind == UpcomingKind::crop) ripe.push_back(event.index);
    }
    if (const std::optional<std::string> line = ripeningLine(m_ctx.state, ripe)) lines.push_back({*line, "success"});

    m_notices.finished(static_cast<std::int64_t>(ready.size()));
    DesktopNotifier* notifier = m_ports.notifier;
    // The null test comes first and guards the call after it. Past this point a notifier is
    // certain, which putNoticeUp relies on.
    if (notifier == nullptr || !m_ctx.notifyReady || notifier->windowInSight()) {
        m_notices.seen();
        return;
    }
    putNoticeUp(now);
}

void GameController::putNoticeUp(std::int64_t now)
{
    const std::optional<DesktopNotice> notice = m_notices.due(now);
    if (!notice) return;
    m_ports.notifier->show(*notice, [this, alive = std::weak_ptr<Lifetime>{m_lifetime}](bool answered) {
        // The answer may come after the controller is gone, hence the token. A missing service is
        // told once per session.
        if (alive.expired() || answered || m_noServiceTold) return;
        m_noServiceTold = true;
        const std::int64_t before = m_ctx.log.revision();
        m_ctx.log.log(L10n::m()("notify_no_service"), "dim");
        recordNews(before, NewsOrigin::notice);
        notify();
    });
}

void GameController::pruneEmptySelectedSeed()
{
    std::optional<std::string>& seed = m_ctx.selectedSeed;
    if (!hasSelection(seed)) return;
    // Hives are counted as items and seeds as stock, so each needs its own lookup.
    const bool held = *seed == kBeehiveId ? itemCount(m_ctx.state, kBeehiveId) >= 1 : stockCount(m_ctx.state, *seed) >= 1;
    if (!held) seed.reset();
}

// Not a pure read: the kitchen and the quest are brought up to date first, which can change the
// state and draw from the session's generator.
std::vector<StatusSpan> GameController::statusChipSpans()
{
    GameState& state = m_ctx.state;
    const std::int64_t now = m_ctx.clock();
    ensureKitchen(state, now);
    ensureQuest(state, now, *m_random);

    return buildStatusSpans(state, now, m_ctx.selectedSeed);
}

// The returned reference is to the cached list itself, so its contents change when a later call
// finds it stale. Time passing alone does not refresh it; each beat marks it stale.
const std::vector<UpcomingEvent>& GameController::upcoming()
{
    if (m_upcomingStale) {
        m_upcoming = upcomingEvents(m_ctx.state, m_ctx.clock());
        m_upcomingStale = false;
    }
    return m_upcoming;
}

std::optional<std::string> GameController::soonestReadyTip()
{
    return soonestReadyLine(m_ctx.state, upcoming(), m_ctx.clock());
}

// Ids count up from 1 and are not reused, so an old id cannot remove a newer listener.
GameController::ListenerId GameController::addListener(std::function<void()> listener)
{
    const ListenerId id = m_nextListenerId++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

void GameController::removeListener(ListenerId id)
{
    std::erase_if(m_listeners, [id](const auto& entry) { return entry.first == id; });
}

// Call it once the event's lines are logged and before notify(), with the revision read before the
// first of them.
void GameController::recordNews(std::int64_t since, NewsOrigin origin)
{
    m_news = LogNews{m_news.number + 1, since, origin};
}

void GameController::notify()
{
    // A copy: a listener may add or remove listeners while being told.
    const auto listeners = m_listeners;
    // A listener removed during this round is still called from the copy, so what it captured must
    // last until the round ends; one added now is first told next time.
    for (const auto& entry : listeners) entry.second();
}

} // namespace qm
