#pragma once

#include "commands/terminal_log.h"
#include "model/game_state.h"
#include "platform/clock.h"
#include "platform/random.h"

#include <cstdint>
#include <functional>
#include <future>
#include <optional>
#include <string>

namespace qm {

// What a zoom change answers: no error and ok, or the refusal.
struct UiScaleResult {
    std::optional<std::string> error{};
    bool ok{false};
    // The zoom taken: the one asked for, or the largest that fits the screen.
    std::int64_t scale{0};
};

// The free area of the screen the window is on, in logical pixels.
struct ScreenRoom {
    std::int64_t width{0};
    std::int64_t height{0};

    bool operator==(const ScreenRoom&) const = default;
};

// The state shared by the router, its command families and the controller.
class CommandContext {
public:
    explicit CommandContext(GameState state, const Clock& clock = defaultClock(),
                            Random& random = defaultRandom());

    // The live game; a reset replaces it whole.
    GameState state;
    TerminalLog log{};
    // The crop id (or "beehive") a click on an empty plot plants or places.
    std::optional<std::string> selectedSeed{};
    std::string view{"garden"};
    std::string shopMode{"buy"};
    std::string toolsMode{"buy"};
    std::string kitchenMode{"cook"};
    std::int64_t uiScale{100};
    // Where the window lives; unknown without a screen (the terminal, tests).
    std::optional<ScreenRoom> screenRoom{};
    // The window's screen reader leaves the world's own news unspoken.
    bool worldMuted{false};
    // The window puts a desktop notice up when jobs finish while it is out of sight.
    bool notifyReady{false};

    // Hooks installed by boot and the controller; an absent hook is skipped.
    std::function<void()> onRefresh{};
    std::function<std::future<bool>(const GameState&)> onSave{};
    std::function<std::future<bool>()> onWipe{};
    std::function<void(std::int64_t)> onScale{};
    std::function<void()> onLang{};
    // Keeps `worldMuted` for the next start.
    std::function<void()> onMute{};
    // Keeps `notifyReady` for the next start.
    std::function<void()> onNotify{};

    // Milliseconds since the epoch: every "now" of a command comes from here.
    [[nodiscard]] std::int64_t clock() const { return m_clock->nowMs(); }
    // Every chance a command takes is drawn here: the session's generator.
    [[nodiscard]] Random& random() const { return *m_random; }

    // Saves the state and waits for the store's answer (false when no hook or it failed).
    bool save();
    // Deletes the stored game and waits for the store's answer.
    bool wipe();
    // A change of the game: start its save without waiting, then redraw.
    void refresh();
    // A zoom the expanded window would not fit the screen at is taken down to
    // the largest one that does.
    [[nodiscard]] UiScaleResult setUiScale(std::int64_t percent);
    [[nodiscard]] std::int64_t getUiScale() const { return uiScale; }

    [[nodiscard]] static bool isAllowedUiScale(std::int64_t percent);
    // The allowed zoom `steps` away from `percent` (up when positive), kept
    // within the allowed ones.
    [[nodiscard]] static std::int64_t steppedUiScale(std::int64_t percent, int steps);
    // The largest allowed zoom up to `percent` at which the expanded window fits
    // `room`; the smallest zoom when none does (the window then keeps to the
    // screen by itself), `percent` when the room is unknown.
    [[nodiscard]] static std::int64_t fittingUiScale(std::int64_t percent, const std::optional<ScreenRoom>& room);

private:
    static const Clock& defaultClock();
    static Random& defaultRandom();

    const Clock* m_clock;
    Random* m_random;
};

} // namespace qm
