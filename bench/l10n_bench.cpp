#include "l10n/messages.h"

#include <benchmark/benchmark.h>

namespace {

// A harvest line is built on every harvest of every plot; keep it cheap.
void BM_MessageCall(benchmark::State& state)
{
    const qm::GameMessages& m = qm::GameMessages::english();
    for (auto _ : state) {
        auto text = m.call("planted", {{"emoji", "🥕"}, {"name", "Carrot"}, {"n", 3}, {"left", 12}, {"note", ""}});
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_MessageCall);

} // namespace
