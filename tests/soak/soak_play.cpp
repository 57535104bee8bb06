#include "soak_play.h"

#include "quiet_beats.h"

#include "game/quests.h"
#include "l10n/l10n.h"
#include "state/game_state_json.h"
#include "state/game_state_reader.h"
#include "state/save_file.h"
#include "support/play_steps.h"
#include "support/seeded_random.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

namespace qm::soak {

namespace {

// The clock's leaps: log-uniform from a second to six hours, so the world
// beats second by second as often as it jumps over a night. One leap in
// eight is none at all: a second click in the same second confirms a dig.
constexpr double kShortestLeapMs = 1'000.0;
constexpr double kLongestLeapMs = 6.0 * 3'600'000.0;

// A restart every few hundred steps: often enough for hundreds in a long
// run, rarely enough that each game has time to change.
constexpr std::int64_t kFewestStepsBetweenRestarts = 100;
constexpr std::int64_t kMostStepsBetweenRestarts = 600;

[[nodiscard]] std::string readingName(SaveFileContents::Reading reading)
{
    switch (reading) {
    case SaveFileContents::Reading::missing:
        return "missing";
    case SaveFileContents::Reading::blank:
        return "blank";
    case SaveFileContents::Reading::object:
        return "an object";
    case SaveFileContents::Reading::unreadable:
        return "unreadable";
    }
    return "unknown";
}

[[nodiscard]] std::string clipped(std::string text)
{
    constexpr std::size_t kLongest = 2'000;
    if (text.size() > kLongest) text = text.substr(0, kLongest) + " …";
    return text;
}

} // namespace

SoakPlay::SoakPlay(std::uint64_t seed, std::filesystem::path saveFile)
    : m_saveFile{std::move(saveFile)}
    , m_dice{seed}
{
    drawNextRestart();
}

SoakPlay::~SoakPlay() = default;

std::optional<std::string> SoakPlay::start()
{
    if (std::optional<std::string> failed = boot()) return failed;
    return advanceFarm();
}

std::optional<std::string> SoakPlay::advanceFarm()
{
    // Money, levels and stock to act with, so the kitchen, the upgrades and
    // the wider field are played too: dice alone spend a new farm's coins on
    // seeds and never get it that far.
    GameState& state = m_controller->state();
    state.credits = 200'000;
    state.farmXp = kAdvancedFarmXp;
    state.inventory.stock = Bag{{"grass", 40}, {"carrot", 30}, {"clover", 30}, {"onion", 20}};
    // Drawn once, as the screen would: the kitchen gets the burners of the new level.
    static_cast<void>(m_controller->statusChipSpans());
    if (!m_controller->context().save()) return "the save of the advanced farm failed";
    return std::nullopt;
}

std::optional<std::string> SoakPlay::boot()
{
    BootPorts ports{m_clock, m_dispatcher, m_shell, m_timer};
    ports.platformLanguage = "en_US";
    ports.checkForUpdate = false;
    ports.versionFetcher = std::filesystem::path{};
    ports.makeRandom = [seed = m_dice()] { return std::make_unique<test::SeededRandom>(seed); };
    GameBoot booted = GameController::boot(std::move(ports));
    if (!booted.controller) return "the game did not boot: " + booted.refusal.value_or("no reason given");
    if (booted.opening != StoreOpening::file) return "the game booted without its save file";
    m_controller = std::move(booted.controller);
    // A boot that had to move the save aside or restore it says so in a warning.
    for (const LogLine& line : m_controller->context().log.lines()) {
        if (line.style == "warning") return "the boot warned: " + line.text;
    }
    return std::nullopt;
}

SoakStep SoakPlay::step()
{
    SoakStep step;
    test::SeededRandom panelRandom{m_dice()};
    step.action = test::playRandomStep(*m_controller, m_dice, panelRandom);
    drawScreen();
    if ((step.problem = test::wholeGameProblem(m_controller->state()))) return step;
    if ((step.problem = unsavedChange())) return step;

    advanceClock();
    m_timer.onTick();
    m_dispatcher.drain();
    drawScreen();
    step.action += ", a beat";
    if ((step.problem = problem())) return step;

    if (--m_stepsToRestart <= 0) {
        step.action += ", a restart";
        step.problem = restart();
    }
    return step;
}

void SoakPlay::drawScreen()
{
    // Drawing the status line and the panel may settle a quest, a kitchen or a
    // dish whose time is up, as the screen does after every change.
    static_cast<void>(m_controller->statusChipSpans());
    test::SeededRandom drawRandom{m_dice()};
    static_cast<void>(test::clicksOnScreen(*m_controller, drawRandom));
}

void SoakPlay::advanceClock()
{
    if (m_dice() % 8 == 0) return;
    const double where = std::uniform_real_distribution<double>{0.0, 1.0}(m_dice);
    const double leap = kShortestLeapMs * std::pow(kLongestLeapMs / kShortestLeapMs, where);
    m_clock.advance(static_cast<std::int64_t>(leap));
}

std::optional<std::string> SoakPlay::readSave(nlohmann::ordered_json& document)
{
    // The file is replaced whole, so whatever moment this reads sees a whole save.
    const SaveFileContents save = readSaveFile(m_saveFile);
    if (save.reading != SaveFileContents::Reading::object) {
        return "the save file is " + readingName(save.reading);
    }
    m_biggestSave = std::max(m_biggestSave, static_cast<std::int64_t>(save.bytes.size()));
    const nlohmann::ordered_json* game = gameDocumentIn(save);
    if (game == nullptr) return "the save file holds no game";
    document = *game;
    return std::nullopt;
}

std::optional<std::string> SoakPlay::problem()
{
    if (std::optional<std::string> broken = test::wholeGameProblem(m_controller->state())) return broken;
    // A beat's save is not waited for: this may read while the writer writes.
    nlohmann::ordered_json document;
    if (std::optional<std::string> unreadable = readSave(document)) return unreadable;
    test::SeededRandom random;
    if (!parseState(document, m_clock.nowMs(), random)) return "the game in the save file does not read";
    return std::nullopt;
}

std::optional<std::string> SoakPlay::unsavedChange()
{
    // A click's save runs on the writer unwaited; once it is on disk, the file
    // holds the game as played, but for what the world changed quietly.
    if (const SaveOutcome unsaved = m_controller->settleSaves()) {
        return "the saves did not reach the disk: " + saveProblemText(*unsaved);
    }
    nlohmann::ordered_json document;
    if (std::optional<std::string> unreadable = readSave(document)) return unreadable;
    test::SeededRandom random;
    std::optional<GameState> saved = parseState(document, m_clock.nowMs(), random);
    if (!saved) return "the game in the save file does not read";
    // The quest's label is text in the player's language, written anew at boot;
    // a change of language alone does not save the game.
    relocalizeQuest(*saved);
    const QuietSplit played = splitQuietBeats(serializeGameState(m_controller->state()));
    const QuietSplit kept = splitQuietBeats(serializeGameState(*saved));
    if (kept.told != played.told) {
        return "the game changed without a save; from the game to the save: " +
               clipped(nlohmann::ordered_json::diff(played.told, kept.told).dump());
    }
    return std::nullopt;
}

void SoakPlay::drawNextRestart()
{
    m_stepsToRestart = std::uniform_int_distribution<std::int64_t>{kFewestStepsBetweenRestarts,
                                                                   kMostStepsBetweenRestarts}(m_dice);
}

std::optional<std::string> SoakPlay::restart()
{
    drawNextRestart();
    // A farm the dice reset plays as a new one for a while, then moves ahead again.
    if (m_controller->state().farmXp.value_or(0) < kAdvancedFarmXp && m_dice() % 4 == 0) {
        if (std::optional<std::string> failed = advanceFarm()) return failed;
    }
    if (const SaveOutcome unsaved = m_controller->settleSaves()) {
        return "the saves did not reach the disk: " + saveProblemText(*unsaved);
    }
    const nlohmann::ordered_json played = serializeGameState(m_controller->state());
    nlohmann::ordered_json onDisk;
    if (std::optional<std::string> unreadable = readSave(onDisk)) return unreadable;
    const AppLang langBefore = L10n::lang();
    m_controller.reset();
    // Whatever the writer still told is for a game that is gone.
    m_dispatcher.drain();
    // The new game boots at the very second the old one closed.
    if (std::optional<std::string> failed = boot()) return failed;
    ++m_restarts;

    if (L10n::lang() != langBefore) return "the restart changed the language";
    const QuietSplit before = splitQuietBeats(played);
    const QuietSplit saved = splitQuietBeats(onDisk);
    const QuietSplit after = splitQuietBeats(serializeGameState(m_controller->state()));
    if (after.told != before.told) {
        return "the restart gave back another game than was played; the change: " +
               clipped(nlohmann::ordered_json::diff(before.told, after.told).dump());
    }
    if (after.quiet != saved.quiet) {
        return "the restart did not take the world's quiet changes from the save; the change: " +
               clipped(nlohmann::ordered_json::diff(saved.quiet, after.quiet).dump());
    }
    return std::nullopt;
}

} // namespace qm::soak
