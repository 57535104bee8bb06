#pragma once

#include "platform/desktop_shell.h"
#include "state/game_controller.h"
#include "support/controller_ports.h"
#include "support/fixed_clock.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

namespace qm::soak {

// What one step did, and what it broke.
struct SoakStep {
    std::string action{};
    std::optional<std::string> problem{};
};

// The real controller on the real file store, played by dice on a clock that
// leaps from a second to hours between beats of the world. After each line or
// click the game is whole and on disk as it is played; after each beat the
// save still reads; a restart from the save at random points gives back the
// game that was played.
class SoakPlay {
public:
    SoakPlay(std::uint64_t seed, std::filesystem::path saveFile);
    ~SoakPlay();
    SoakPlay(const SoakPlay&) = delete;
    SoakPlay& operator=(const SoakPlay&) = delete;

    // Boots the first game and moves it well into the game; nothing, or why it did not start.
    [[nodiscard]] std::optional<std::string> start();
    // A typed line or a click, then the clock moves on and the world beats;
    // every few hundred steps a restart.
    [[nodiscard]] SoakStep step();

    [[nodiscard]] std::int64_t playedMs() const { return m_clock.nowMs() - kStartMs; }
    [[nodiscard]] int restarts() const { return m_restarts; }
    [[nodiscard]] std::int64_t biggestSaveBytes() const { return m_biggestSave; }

    static constexpr std::int64_t kStartMs = 1'700'000'000'000;
    // The experience of a farm well into the game: past the last level.
    static constexpr std::int64_t kAdvancedFarmXp = 500'000;

private:
    [[nodiscard]] std::optional<std::string> boot();
    // Makes the farm one well into the game and saves it; nothing, or why the save failed.
    [[nodiscard]] std::optional<std::string> advanceFarm();
    // What the screen computes after every notification.
    void drawScreen();
    void advanceClock();
    // Nothing, or why the save file does not hold a readable game; the game
    // it holds is put in `document`.
    [[nodiscard]] std::optional<std::string> readSave(nlohmann::ordered_json& document);
    // Nothing, or what is broken after a beat: the game, or the save on disk.
    [[nodiscard]] std::optional<std::string> problem();
    // Nothing, or what of the game played is not in the save once the saves
    // asked for have settled.
    [[nodiscard]] std::optional<std::string> unsavedChange();
    // Waits for the saves, closes the game and boots a new one from the file;
    // nothing, or what came back different.
    [[nodiscard]] std::optional<std::string> restart();
    void drawNextRestart();

    std::filesystem::path m_saveFile;
    std::mt19937_64 m_dice;
    testing::FixedClock m_clock{kStartMs};
    test::QueueDispatcher m_dispatcher{};
    // Nothing is recorded: a soak-long record of zooms would itself be a leak.
    NullDesktopShell m_shell{};
    test::ManualTimer m_timer{};
    std::unique_ptr<GameController> m_controller{};
    int m_restarts{0};
    std::int64_t m_stepsToRestart{0};
    std::int64_t m_biggestSave{0};
};

} // namespace qm::soak
