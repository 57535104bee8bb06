#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "harness/process_usage.h"
#include "harness/terminal_setup.h"
#include "harness/window_program.h"
#include "harness/window_typing.h"
#include "harness/xvfb_display.h"

namespace {

namespace fs = std::filesystem;
using qm::bench::WindowLaunch;
using qm::bench::WindowProgram;

constexpr auto kFirstFrameLimit = std::chrono::seconds{30};
// A player's rhythm: a few commands every half minute.
constexpr auto kRound = std::chrono::seconds{30};

// Every seed of a new game planted and one more bought: the field is busy
// from the first minute, and pests and weather find it over the hour.
constexpr const char* kBusyField = "plant carrot\nplant clover\nplant clover\n"
                                   "plant grass\nplant grass\nplant grass\nplant grass\nplant grass\nplant grass\n"
                                   "shop buy grass\nplant grass\n";

// One round of play, typed into the window: the shop's list alone is two
// dozen lines, so the log is at its full 200 lines after a few rounds.
const std::vector<std::string> kRoundCommands{"harvest", "shop buy grass", "plant grass", "shop", "inv"};

struct Sample {
    double game{0};
    double floor{0};
};

// Resident memory of the game's window over a stretch of play beside the
// toolkit's floor (a minimal Qt Quick window) on one Xvfb: a busy field, a
// full 200-line log, commands typed every half minute, the world clock
// running throughout. Counters: both figures after the first five minutes
// (warm-up done) and at the end, their ratio at the end, and the game's growth
// from minute five on. Argument: the stretch in minutes (60 for the figure the
// window is held to).
void BM_WindowAfterPlay(benchmark::State& bench)
{
    const auto stretch = std::chrono::minutes{bench.range(0)};
    const auto warmUp = std::min<std::chrono::steady_clock::duration>(std::chrono::minutes{5}, stretch / 2);
    const qm::bench::XvfbDisplay display;
    if (display.name().empty()) bench.SkipWithError("Xvfb did not start");

    const fs::path work = fs::temp_directory_path() / ("quillmoss-bench-hour-" + std::to_string(getpid()));
    const fs::path home = work / "home";
    fs::remove_all(work);
    fs::create_directories(home);
    const auto launch = [&](const fs::path& binary, const std::string& name) {
        return WindowLaunch{binary, home, display.name(), false, work / (name + "-first-frame"), work / (name + ".log")};
    };

    for (auto _ : bench) {
        if (!qm::bench::plantWithTerminal(home, kBusyField)) {
            bench.SkipWithError("quillmoss-term could not prepare the field");
            break;
        }
        WindowProgram game{launch(QM_WINDOW_BINARY, "game")};
        WindowProgram floor{launch(QM_FLOOR_BINARY, "floor")};
        if (!game.waitForFirstFrame(kFirstFrameLimit) || !floor.waitForFirstFrame(kFirstFrameLimit)) {
            bench.SkipWithError("a window showed no first frame");
            break;
        }
        const auto from = std::chrono::steady_clock::now();
        std::optional<Sample> warm;
        bool typed = true;
        while (typed && std::chrono::steady_clock::now() - from < stretch) {
            typed = qm::bench::typeInto(display.name(), game.pid(), kRoundCommands);
            std::this_thread::sleep_for(kRound);
            if (!warm && std::chrono::steady_clock::now() - from >= warmUp) {
                const auto g = qm::bench::residentMiB(game.pid());
                const auto f = qm::bench::residentMiB(floor.pid());
                if (g && f) warm = Sample{*g, *f};
            }
        }
        const auto gameEnd = qm::bench::residentMiB(game.pid());
        const auto floorEnd = qm::bench::residentMiB(floor.pid());
        if (!typed || !warm || !gameEnd || !floorEnd) {
            bench.SkipWithError(typed ? "a window ended during play" : "xdotool could not type into the game");
            break;
        }
        bench.counters["game_rss_warm_MiB"] = warm->game;
        bench.counters["floor_rss_warm_MiB"] = warm->floor;
        bench.counters["game_rss_end_MiB"] = *gameEnd;
        bench.counters["floor_rss_end_MiB"] = *floorEnd;
        bench.counters["rss_ratio_end"] = *gameEnd / *floorEnd;
        bench.counters["game_growth_MiB"] = *gameEnd - warm->game;
    }
    fs::remove_all(work);
}
// An hour per pass; pick it with --benchmark_filter=WindowAfterPlay.
BENCHMARK(BM_WindowAfterPlay)->ArgName("minutes")->Arg(60)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace
