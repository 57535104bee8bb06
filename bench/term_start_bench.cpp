#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <filesystem>

#include "support/pty_terminal.h"
#include "test_paths.h"

namespace {

namespace fs = std::filesystem;
using qm::testing::PtyTerminal;

// A player starting quillmoss-term on an existing save: from the fork to the
// first prompt on the screen (real time). Each run then quits with Ctrl+D so
// the next one finds the save free. The peak resident memory of the children
// is reported alongside.
void BM_TermColdStartToFirstPrompt(benchmark::State& bench)
{
    const fs::path home = fs::temp_directory_path() / "quillmoss-bench-term";
    fs::remove_all(home);
    fs::create_directories(home);
    {
        PtyTerminal first{QM_TERM_BINARY, home, true}; // writes the new game's save
        if (!first.waitFor("pm ~/jobs $ ")) bench.SkipWithError("quillmoss-term showed no prompt");
        first.type("\x04");
        static_cast<void>(first.finish());
    }

    for (auto _ : bench) {
        const auto started = std::chrono::steady_clock::now();
        PtyTerminal term{QM_TERM_BINARY, home, true};
        if (!term.waitFor("pm ~/jobs $ ")) {
            bench.SkipWithError("quillmoss-term showed no prompt");
            break;
        }
        bench.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        term.type("\x04");
        if (term.finish() != 0) {
            bench.SkipWithError("quillmoss-term did not quit cleanly");
            break;
        }
    }

    rusage children{};
    getrusage(RUSAGE_CHILDREN, &children);
    bench.counters["peak_rss_MiB"] = static_cast<double>(children.ru_maxrss) / 1024.0;
    fs::remove_all(home);
}
BENCHMARK(BM_TermColdStartToFirstPrompt)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
