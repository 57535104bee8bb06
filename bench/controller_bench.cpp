#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "platform/desktop_shell.h"
#include "platform/dispatcher.h"
#include "platform/world_timer.h"
#include "state/game_controller.h"

namespace {

// The resident peak since the last reset, in MiB; the reset makes one
// benchmark's peak its own rather than the process's.
double residentPeakMiB()
{
    std::ifstream status{"/proc/self/status"};
    std::string word;
    while (status >> word) {
        if (word == "VmHWM:") {
            double kib = 0;
            status >> kib;
            return kib / 1024.0;
        }
    }
    return 0;
}

void resetResidentPeak()
{
    std::ofstream{"/proc/self/clear_refs"} << "5";
}

class InlineDispatcher final : public qm::Dispatcher {
public:
    void post(std::function<void()> work) override { work(); }
};

class IdleTimer final : public qm::WorldTimer {
public:
    void start(std::function<void()> /*onTick*/) override {}
};

// A game booted on the real file store in a HOME of its own; the ports live as long as the game.
struct FreshGame {
    explicit FreshGame(const std::filesystem::path& home)
    {
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        ::setenv("HOME", home.c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
        boot = qm::GameController::boot(qm::BootPorts{clock, dispatcher, shell, timer, "en", "", false});
        if (boot.controller) boot.controller->state().credits = 1'000'000'000;
    }

    const qm::SystemClock clock{};
    InlineDispatcher dispatcher{};
    qm::NullDesktopShell shell{};
    IdleTimer timer{};
    qm::GameBoot boot{};
};

// One typed command that changes the game, as a player sends it, save request
// included: the document is built on this thread and queued for the writer,
// which is what a command costs the UI thread. Iterations are bounded because
// every one queues a real write of the save file.
void BM_RunCommand_BuyWithSave(benchmark::State& bench)
{
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "quillmoss-bench-controller";
    FreshGame game{home};
    if (!game.boot.controller) {
        bench.SkipWithError("the save is held by another process");
        return;
    }
    qm::GameController& controller = *game.boot.controller;
    for (auto _ : bench) {
        controller.runCommand("buy grass", true);
    }
    game.boot.controller.reset();
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    bench.counters["peak_rss_MiB"] = static_cast<double>(self.ru_maxrss) / 1024.0;
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_RunCommand_BuyWithSave)->Unit(benchmark::kMicrosecond)->Iterations(300);

// A flood of changes through the controller with the real file store, as a
// player piping thousands of buy and sell lines: how much memory the saves
// waiting for the disk take, and how long until the last state is on disk.
void BM_FloodOfChanges_UntilOnDisk(benchmark::State& bench)
{
    constexpr int kChanges = 20'000;
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "quillmoss-bench-flood";
    for (auto _ : bench) {
        FreshGame game{home};
        std::unique_ptr<qm::GameController>& controller = game.boot.controller;
        if (!controller) {
            bench.SkipWithError("the save is held by another process");
            return;
        }
        resetResidentPeak();
        const auto start = std::chrono::steady_clock::now();
        for (int n = 0; n < kChanges; ++n) controller->runCommand(n % 2 == 0 ? "buy grass" : "sell grass", true);
        const auto typed = std::chrono::steady_clock::now();
        // Closing the game waits for the last save.
        controller.reset();
        const auto onDisk = std::chrono::steady_clock::now();
        bench.counters["typed_s"] = std::chrono::duration<double>(typed - start).count();
        bench.counters["on_disk_s"] = std::chrono::duration<double>(onDisk - start).count();
        bench.counters["peak_rss_MiB"] = residentPeakMiB();
    }
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_FloodOfChanges_UntilOnDisk)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
