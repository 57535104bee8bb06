// Lines typed into a busy farm, one command a line, with the clock jumping
// between them. A line "@N" clicks the N-th thing the panel on screen offers,
// "#N" clicks plot index N and "~N" hovers over it; a line after a tab is
// completed as Tab would, the arrow keys' "\x1b[A" and "\x1b[B" walk the
// history, and "\x1b[E" grows or shrinks the log. After every line the world
// ticks, the panel on screen and the status line are built and the game must be
// whole; at the end the save on disk must be exactly the game played.
#include "fuzz_game.h"

#include "game/default_state.h"
#include "panels/garden_panel.h"
#include "support/play_steps.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace qm;

constexpr std::size_t kMostLines = 256;
constexpr std::array<std::int64_t, 6> kJumpsMs{0, 1000, 30'000, 300'000, 7'200'000, 18'000'000};

// A farm well into the game, with money, stock, tools, burners at work and
// customers waiting, so that most commands have something to act on.
const std::string& busyFarmSave()
{
    static const std::string text = [] {
        fuzz::ReplayableRandom random{7};
        GameState state = createDefaultState(fuzz::kFuzzNow, random);
        state.credits = 50'000;
        state.farmXp = 40'000;
        state.inventory.stock = Bag{{"grass", 20}, {"carrot", 12}, {"clover", 8}, {"onion", 6}};
        state.inventory.items = Bag{{"pesticide", 3}, {"watercan", 4}, {"fertilizer", 3}, {"dynamite", 2}};
        state.inventory.pantry = Bag{{"fodder", 2}};
        for (std::size_t i = 0; i < 6; ++i) {
            state.slots[i] = PlotSlot::plant("loam", "fresh", fuzz::kFuzzNow, i % 2 == 0 ? "carrot" : "grass",
                                             fuzz::kFuzzNow - static_cast<std::int64_t>(i) * 600'000);
        }
        state.slots[6].pest = true;
        state.kitchen.burners[0] = BurnerJob{"fodder", fuzz::kFuzzNow - 60'000, fuzz::kFuzzNow, false, std::nullopt};
        state.kitchen.counter.customers.push_back(
            Customer{"c-1", "🧑", "Ada", "fodder", 1, 10, fuzz::kFuzzNow, fuzz::kFuzzNow + 600'000});
        return nlohmann::ordered_json{{"game-state", serializeGameState(state)}}.dump();
    }();
    return text;
}

std::optional<std::int64_t> numberAfter(std::string_view line)
{
    std::int64_t n = 0;
    const auto [end, error] = std::from_chars(line.data() + 1, line.data() + line.size(), n);
    if (error != std::errc{}) return std::nullopt;
    return n;
}

void play(GameController& controller, std::string_view line)
{
    if (line.starts_with('@')) {
        fuzz::ReplayableRandom random;
        const std::vector<PanelAction> clicks = test::clicksOnScreen(controller, random);
        const std::optional<std::int64_t> n = numberAfter(line);
        if (n && !clicks.empty()) {
            performPanelAction(controller, clicks[static_cast<std::size_t>(*n) % clicks.size()]);
        }
    } else if (line.starts_with('#')) {
        if (const std::optional<std::int64_t> n = numberAfter(line)) controller.onSlotClick(*n);
    } else if (line.starts_with('~')) {
        if (const std::optional<std::int64_t> n = numberAfter(line)) {
            const CommandContext& context = controller.context();
            static_cast<void>(plotTip(context.state, *n, context.clock(), context.selectedSeed));
        }
    } else if (line.starts_with('\t')) {
        static_cast<void>(controller.autocomplete(line.substr(1)));
    } else if (line == "\x1b[A") {
        static_cast<void>(controller.historyUp());
    } else if (line == "\x1b[B") {
        static_cast<void>(controller.historyDown());
    } else if (line == "\x1b[E") {
        controller.toggleExpanded();
    } else {
        controller.runCommand(std::string{line}, true);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path& dir = fuzz::freshSupportDir();
    fuzz::writeFile(dir / kSaveFileName, busyFarmSave());
    fuzz::FuzzPorts ports;
    GameBoot boot = GameController::boot(ports.boot());
    if (!boot.controller) fuzz::broken("the start was refused");
    GameController& controller = *boot.controller;

    std::string_view input{reinterpret_cast<const char*>(data), size};
    for (std::size_t lines = 0; !input.empty() && lines < kMostLines; ++lines) {
        const std::size_t end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);

        play(controller, line);
        ports.clock.advance(kJumpsMs[line.size() % kJumpsMs.size()]);
        controller.tick();
        ports.dispatcher.drain();
        fuzz::ReplayableRandom random;
        static_cast<void>(test::clicksOnScreen(controller, random));
        static_cast<void>(controller.statusChipSpans());
        if (const std::optional<std::string> problem = test::wholeGameProblem(controller.state())) {
            fuzz::broken("after \"" + std::string{line} + "\": " + *problem);
        }
    }
    fuzz::expectSavedAsPlayed(controller, dir);
    return 0;
}
