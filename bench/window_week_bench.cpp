#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "harness/process_usage.h"
#include "harness/sped_clock.h"
#include "harness/terminal_setup.h"
#include "harness/window_program.h"
#include "harness/window_typing.h"
#include "harness/xvfb_display.h"
#include "support/term_process.h"

namespace {

namespace fs = std::filesystem;
using qm::bench::WindowLaunch;
using qm::bench::WindowProgram;

constexpr auto kFirstFrameLimit = std::chrono::seconds{30};
constexpr long long kGameDaySeconds = 24LL * 60 * 60;
constexpr long long kGameHourSeconds = 60LL * 60;
// Between two rounds of play, in real time: typing a round takes a few seconds more.
constexpr auto kRoundPause = std::chrono::seconds{1};

// Every seed of a new game planted and one more bought: the field is busy
// from the first minute, and pests and weather find it over the week.
constexpr const char* kBusyField = "plant carrot\nplant clover\nplant clover\n"
                                   "plant grass\nplant grass\nplant grass\nplant grass\nplant grass\nplant grass\n"
                                   "shop buy grass\nplant grass\n";

// One round of a player tending the farm: the field picked and sown again,
// the kitchen fed and its customers served, and every tab opened in turn.
const std::vector<std::string> kRound{"harvest",     "plant grass", "plant grass", "shop buy grass", "plant grass",
                                      "cook fodder", "claim",       "serve",       "garden",         "shop",
                                      "tools",       "kitchen",     "inv"};

[[nodiscard]] std::string joinedLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

struct Sample {
    std::optional<double> game;
    std::optional<double> floor;
    std::optional<double> term;

    [[nodiscard]] bool complete() const { return game && floor && term; }
};

// Resident memory of the game's window over a week of the world's time,
// beside the toolkit's floor (a minimal Qt Quick window) on one Xvfb and the
// terminal edition playing the same week. All three run on a clock sped up
// `speed` times (libfaketime), so the world clock beats that often a second
// and a game day passes in 86400 / speed real seconds. Both games start on a
// busy field; a round of commands and tab changes goes into each as fast as
// it can be typed. Counters: the three figures after the first game hour
// (warm-up done) and at the end of every game day, and the growth of each from
// that first hour to the end. Arguments: the speed and the days (168 and 7: a
// week in an hour).
void BM_WindowWeek(benchmark::State& bench)
{
    const auto speed = static_cast<int>(bench.range(0));
    const auto days = static_cast<int>(bench.range(1));
    const auto sped = qm::bench::spedClock(speed);
    if (sped.empty()) {
        bench.SkipWithError("libfaketime is missing (Debian's package faketime)");
        return;
    }
    const qm::bench::XvfbDisplay display;
    if (display.name().empty()) bench.SkipWithError("Xvfb did not start");

    const fs::path work = fs::temp_directory_path() / ("quillmoss-bench-week-" + std::to_string(getpid()));
    // The window and the terminal edition each keep a save of their own: one game holds a save at a time.
    const fs::path windowHome = work / "window-home";
    const fs::path termHome = work / "term-home";
    fs::remove_all(work);
    fs::create_directories(windowHome);
    fs::create_directories(termHome);
    const auto launch = [&](const fs::path& binary, const std::string& name) {
        return WindowLaunch{binary,         windowHome, display.name(), false, work / (name + "-first-frame"),
                            work / (name + ".log"), sped};
    };
    const auto realSeconds = [speed](long long gameSeconds) {
        return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>{static_cast<double>(gameSeconds) / speed});
    };

    for (auto _ : bench) {
        if (!qm::bench::plantWithTerminal(windowHome, kBusyField) || !qm::bench::plantWithTerminal(termHome, kBusyField)) {
            bench.SkipWithError("quillmoss-term could not prepare the field");
            break;
        }
        WindowProgram game{launch(QM_WINDOW_BINARY, "game")};
        WindowProgram floor{launch(QM_FLOOR_BINARY, "floor")};
        qm::test::TermProcess term{termHome, {}, "C.UTF-8", sped};
        if (!game.waitForFirstFrame(kFirstFrameLimit) || !floor.waitForFirstFrame(kFirstFrameLimit)) {
            bench.SkipWithError("a window showed no first frame");
            break;
        }
        const auto sample = [&] {
            return Sample{qm::bench::residentMiB(game.pid()), qm::bench::residentMiB(floor.pid()),
                          qm::bench::residentMiB(term.pid())};
        };
        const auto from = std::chrono::steady_clock::now();
        // Plays until the world's clock has gone `gameSeconds` past the start.
        const auto playUntil = [&](long long gameSeconds) {
            while (std::chrono::steady_clock::now() - from < realSeconds(gameSeconds)) {
                if (!qm::bench::typeInto(display.name(), game.pid(), kRound)) return false;
                term.write(joinedLines(kRound));
                term.discardOutput();
                std::this_thread::sleep_for(kRoundPause);
            }
            return true;
        };
        bool played = playUntil(kGameHourSeconds);
        const Sample warm = sample();
        std::vector<Sample> daily;
        for (int day = 1; played && day <= days; ++day) {
            played = playUntil(day * kGameDaySeconds);
            daily.push_back(sample());
            if (!daily.back().complete()) break;
        }
        if (!played || !warm.complete() || static_cast<int>(daily.size()) != days || !daily.back().complete()) {
            bench.SkipWithError(played ? "a program ended during the week" : "xdotool could not type into the game");
            break;
        }
        bench.counters["game_hour1_MiB"] = *warm.game;
        bench.counters["floor_hour1_MiB"] = *warm.floor;
        bench.counters["term_hour1_MiB"] = *warm.term;
        for (int day = 1; day <= days; ++day) {
            const Sample& at = daily[static_cast<std::size_t>(day - 1)];
            const std::string suffix = "_day" + std::to_string(day) + "_MiB";
            bench.counters["game" + suffix] = *at.game;
            bench.counters["floor" + suffix] = *at.floor;
            bench.counters["term" + suffix] = *at.term;
        }
        bench.counters["game_growth_MiB"] = *daily.back().game - *warm.game;
        bench.counters["floor_growth_MiB"] = *daily.back().floor - *warm.floor;
        bench.counters["term_growth_MiB"] = *daily.back().term - *warm.term;
        term.closeInput();
        static_cast<void>(term.finish());
    }
    fs::remove_all(work);
}
// A week in an hour, and two days for a quicker look; pick one with
// --benchmark_filter=WindowWeek/speed:168/days:7.
BENCHMARK(BM_WindowWeek)
    ->ArgNames({"speed", "days"})
    ->Args({168, 7})
    ->Args({168, 2})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

} // namespace
