#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "game/default_state.h"
#include "model/game_state.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "state/file_persist_store.h"
#include "state/game_state_json.h"

namespace {

constexpr std::int64_t kNow = 1'700'000'000'000;

// The same field on every run, so runs compare.
class SeededRandom final : public qm::Random {
public:
    [[nodiscard]] double nextDouble() override { return std::uniform_real_distribution<double>{0.0, 1.0}(m_engine); }
    [[nodiscard]] std::int64_t nextInt(std::int64_t n) override
    {
        return n < 1 ? 0 : std::uniform_int_distribution<std::int64_t>{0, n - 1}(m_engine);
    }

private:
    std::mt19937_64 m_engine{20240611};
};

// The biggest ordinary save: the extra row bought, a crop on every free plot,
// well-stocked bags, two dishes on the burners and a queue at the counter.
qm::GameState fullField()
{
    SeededRandom random;
    qm::GameState state = qm::createDefaultState(kNow, random);
    state.upgrades.set("fieldrow", 1);
    qm::hydrate(state, kNow, random);
    const std::vector<std::string> crops = {"carrot", "onion", "tomato", "clover", "corn", "pumpkin", "grape"};
    for (std::size_t i = 0; i < state.slots.size(); ++i) {
        qm::PlotSlot& plot = state.slots[i];
        if (plot.type == qm::SlotType::obstacle) continue;
        plot = qm::PlotSlot::plant(plot.soilId, plot.moodId, plot.moodAt, crops[i % crops.size()],
                                   kNow - static_cast<std::int64_t>(i) * 7000, 2, i % 2 == 0, i % 5 == 0);
    }
    for (const std::string& crop : crops) state.inventory.stock.set(crop, 40);
    state.inventory.pantry.set("fodder", 3);
    state.kitchen.burners = {qm::BurnerJob{"fodder", kNow - 1000, kNow + 60000, false, std::nullopt},
                             qm::BurnerJob{"salad", kNow - 5000, kNow + 20000, false, std::nullopt}};
    for (int n = 0; n < 4; ++n) {
        state.kitchen.counter.customers.push_back(
            qm::Customer{"c-" + std::to_string(n), "🧑", "Guest", "fodder", 1, 30, kNow, kNow + 90000});
    }
    return state;
}

void BM_SerializeFullField(benchmark::State& bench)
{
    const qm::GameState state = fullField();
    for (auto _ : bench) {
        auto document = qm::serializeGameState(state);
        benchmark::DoNotOptimize(document);
    }
}
BENCHMARK(BM_SerializeFullField)->Repetitions(5)->ReportAggregatesOnly(true);

// What every change of the game costs on disk: the document taken on this
// thread, then merged into the file read afresh and replaced atomically (two
// syncs) on the writer. Real time, since the work is on the writer thread.
void BM_SaveFullFieldThroughFileStore(benchmark::State& bench)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmoss-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        bench.SkipWithError("no temporary directory");
        return;
    }
    const std::filesystem::path dir = pattern;
    {
        const qm::SystemClock clock;
        const qm::GameState state = fullField();
        qm::FilePersistStore store{dir / "quillmoss-state-v11.json", clock};
        for (auto _ : bench) {
            if (!store.saveGameState(state).get()) {
                bench.SkipWithError("save failed");
                break;
            }
        }
        bench.counters["bytes"] = static_cast<double>(std::filesystem::file_size(dir / "quillmoss-state-v11.json"));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveFullFieldThroughFileStore)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

} // namespace
