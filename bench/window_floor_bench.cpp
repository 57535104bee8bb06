#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "harness/process_usage.h"
#include "harness/terminal_setup.h"
#include "harness/window_program.h"
#include "harness/xvfb_display.h"

namespace {

namespace fs = std::filesystem;
using qm::bench::WindowLaunch;
using qm::bench::WindowProgram;

// Timed cold starts of each program, taken in turns so both see the same machine.
constexpr int kStarts = 5;
constexpr auto kFirstFrameLimit = std::chrono::seconds{30};
// After both first frames, before the idle CPU is counted: the late placement,
// the fonts and the first world clock ticks are behind them by then.
constexpr auto kSettle = std::chrono::seconds{3};

// What a player leaves growing before looking away: every seed of a new game
// planted, so bars move and plots ripen while the window sits idle.
constexpr const char* kPlanting = "plant carrot\nplant clover\nplant clover\n"
                                  "plant grass\nplant grass\nplant grass\nplant grass\nplant grass\nplant grass\n";

struct BothSides {
    double game{0};
    double floor{0};
};

[[nodiscard]] double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

[[nodiscard]] std::optional<double> coldStart(const WindowLaunch& launch)
{
    WindowProgram program{launch};
    const std::optional<double> ms = program.waitForFirstFrame(kFirstFrameLimit);
    static_cast<void>(program.stop());
    return ms;
}

// The game's window beside the toolkit's floor (a Qt Quick window of 41 text
// lines, one changed each second) on one Xvfb, same size, same renderer:
// first frame (median of cold starts), CPU over an idle stretch with the world
// clock running and a garden growing, resident memory after it. Arguments:
// the renderer (0: software, the game's default; 1: OpenGL, Mesa's llvmpipe
// here) and the idle length in seconds (60 is the measure the figures use).
void BM_WindowAgainstFloor(benchmark::State& bench)
{
    const bool opengl = bench.range(0) != 0;
    const auto idle = std::chrono::seconds{bench.range(1)};
    const qm::bench::XvfbDisplay display;
    if (display.name().empty()) bench.SkipWithError("Xvfb did not start");

    const fs::path work = fs::temp_directory_path() / ("quillmoss-bench-window-" + std::to_string(getpid()));
    const fs::path home = work / "home"; // a fresh save, never a player's
    fs::remove_all(work);
    fs::create_directories(home);
    const auto launch = [&](const fs::path& binary, const std::string& name) {
        return WindowLaunch{binary, home, display.name(), opengl, work / (name + "-first-frame"), work / (name + ".log")};
    };
    const WindowLaunch gameLaunch = launch(QM_WINDOW_BINARY, "game");
    const WindowLaunch floorLaunch = launch(QM_FLOOR_BINARY, "floor");

    for (auto _ : bench) {
        // One untimed start each: the game writes its new save, the disk cache fills.
        if (!coldStart(gameLaunch) || !coldStart(floorLaunch)) {
            bench.SkipWithError("a window showed no first frame (see the logs under /tmp/quillmoss-bench-window-*)");
            break;
        }
        std::vector<double> gameStarts;
        std::vector<double> floorStarts;
        for (int round = 0; round < kStarts; ++round) {
            const bool gameFirst = round % 2 == 0;
            const std::optional<double> first = coldStart(gameFirst ? gameLaunch : floorLaunch);
            const std::optional<double> second = coldStart(gameFirst ? floorLaunch : gameLaunch);
            if (!first || !second) break;
            (gameFirst ? gameStarts : floorStarts).push_back(*first);
            (gameFirst ? floorStarts : gameStarts).push_back(*second);
        }
        if (gameStarts.size() != static_cast<std::size_t>(kStarts)) {
            bench.SkipWithError("a window showed no first frame in a timed start");
            break;
        }
        if (!qm::bench::plantWithTerminal(home, kPlanting)) {
            bench.SkipWithError("quillmoss-term could not plant the garden");
            break;
        }

        WindowProgram gameWindow{gameLaunch};
        WindowProgram floorWindow{floorLaunch};
        if (!gameWindow.waitForFirstFrame(kFirstFrameLimit) || !floorWindow.waitForFirstFrame(kFirstFrameLimit)) {
            bench.SkipWithError("a window showed no first frame before the idle stretch");
            break;
        }
        std::this_thread::sleep_for(kSettle);
        const auto idleFrom = std::chrono::steady_clock::now();
        const auto gameCpuFrom = qm::bench::cpuSeconds(gameWindow.pid());
        const auto floorCpuFrom = qm::bench::cpuSeconds(floorWindow.pid());
        std::this_thread::sleep_for(idle);
        const auto gameCpuTo = qm::bench::cpuSeconds(gameWindow.pid());
        const auto floorCpuTo = qm::bench::cpuSeconds(floorWindow.pid());
        const double idleSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - idleFrom).count();
        const auto gameRss = qm::bench::residentMiB(gameWindow.pid());
        const auto floorRss = qm::bench::residentMiB(floorWindow.pid());
        if (!gameCpuFrom || !gameCpuTo || !floorCpuFrom || !floorCpuTo || !gameRss || !floorRss) {
            bench.SkipWithError("a window ended during the idle stretch");
            break;
        }
        const std::optional<int> gameExit = gameWindow.stop();
        if (!gameExit || !WIFEXITED(*gameExit) || WEXITSTATUS(*gameExit) != 0) {
            bench.SkipWithError("the game did not quit cleanly on SIGTERM");
            break;
        }

        const BothSides firstFrame{median(gameStarts), median(floorStarts)};
        const BothSides idleCpu{(*gameCpuTo - *gameCpuFrom) / idleSeconds * 100.0,
                                (*floorCpuTo - *floorCpuFrom) / idleSeconds * 100.0};
        const BothSides rss{*gameRss, *floorRss};
        bench.counters["game_first_frame_ms"] = firstFrame.game;
        bench.counters["floor_first_frame_ms"] = firstFrame.floor;
        bench.counters["first_frame_ratio"] = firstFrame.game / firstFrame.floor;
        bench.counters["game_idle_cpu_pct"] = idleCpu.game;
        bench.counters["floor_idle_cpu_pct"] = idleCpu.floor;
        bench.counters["idle_cpu_ratio"] = idleCpu.floor > 0 ? idleCpu.game / idleCpu.floor : 0.0;
        bench.counters["game_rss_MiB"] = rss.game;
        bench.counters["floor_rss_MiB"] = rss.floor;
        bench.counters["rss_ratio"] = rss.game / rss.floor;
    }
    fs::remove_all(work);
}
// Minutes each, so one pass only; pick them with --benchmark_filter=WindowAgainstFloor.
BENCHMARK(BM_WindowAgainstFloor)
    ->ArgNames({"opengl", "idle_s"})
    ->Args({0, 60})
    ->Args({1, 60})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

} // namespace
