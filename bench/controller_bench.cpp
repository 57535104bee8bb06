#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/desktop_shell.h"
#include "platform/dispatcher.h"
#include "platform/world_timer.h"
#include "state/game_controller.h"

namespace {

class InlineDispatcher final : public qm::Dispatcher {
public:
    void post(std::function<void()> work) override { work(); }
};

class IdleTimer final : public qm::WorldTimer {
public:
    void start(std::function<void()> /*onTick*/) override {}
};

// One typed command that changes the game, as a player sends it, save request
// included: the document is built on this thread and queued for the writer,
// which is what a command costs the UI thread. Iterations are bounded because
// every one queues a real write of the save file.
void BM_RunCommand_BuyWithSave(benchmark::State& bench)
{
    const std::filesystem::path home = std::filesystem::temp_directory_path() / "quillmoss-bench-controller";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    ::setenv("HOME", home.c_str(), 1);

    const qm::SystemClock clock;
    InlineDispatcher dispatcher;
    qm::NullDesktopShell shell;
    IdleTimer timer;
    qm::GameBoot boot = qm::GameController::boot(qm::BootPorts{clock, dispatcher, shell, timer, "en", "", false});
    if (!boot.controller) {
        bench.SkipWithError("the save is held by another process");
        return;
    }
    qm::GameController& controller = *boot.controller;
    controller.state().credits = 1'000'000'000;
    for (auto _ : bench) {
        controller.runCommand("buy grass", true);
    }
    boot.controller.reset();
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    bench.counters["peak_rss_MiB"] = static_cast<double>(self.ru_maxrss) / 1024.0;
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_RunCommand_BuyWithSave)->Unit(benchmark::kMicrosecond)->Iterations(300);

} // namespace
