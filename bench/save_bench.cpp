#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/default_state.h"
#include "model/game_state.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "state/file_persist_store.h"
#include "state/game_state_json.h"
#include "state/json_reading.h"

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

// Saves `state` through a file store in a folder of its own on every iteration:
// the document taken on this thread, then merged into the file read afresh and
// replaced atomically (two syncs) on the writer.
void saveThroughFileStore(benchmark::State& bench, const qm::GameState& state)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmoss-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        bench.SkipWithError("no temporary directory");
        return;
    }
    const std::filesystem::path dir = pattern;
    {
        const qm::SystemClock clock;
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

// What every change of the game costs on disk. Real time, since the work is on
// the writer thread.
void BM_SaveFullFieldThroughFileStore(benchmark::State& bench)
{
    saveThroughFileStore(bench, fullField());
}
BENCHMARK(BM_SaveFullFieldThroughFileStore)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

// Where the extra entries of a big save sit.
enum class Hoard { stock, rootKey };

// A new farm's save with `entries` made-up entries either in the stock bag or
// under a root key the game does not know, written as the store writes it.
std::string hoardingSave(std::int64_t entries, Hoard where)
{
    SeededRandom random;
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    root["game-state"] = qm::serializeGameState(qm::createDefaultState(kNow, random));
    root["meta"] = {{"locale", "en"}};
    std::string bag = "{";
    for (std::int64_t i = 0; i < entries; ++i) {
        bag += (i == 0 ? "\"s" : ", \"s") + std::to_string(i) + "\": " + std::to_string(i % 97 + 1);
    }
    bag += "}";
    if (where == Hoard::rootKey) root["attic"] = "HOARD";
    if (where == Hoard::stock) root["game-state"]["inventory"]["stock"] = "HOARD";
    std::string text = root.dump(2);
    text.replace(text.find("\"HOARD\""), 7, bag);
    return text;
}

// What loading a save costs before the farm shows: the text decoded and the
// game read from it. Linear in the save's size: time per entry stays flat.
void readHoardingSave(benchmark::State& bench, Hoard where)
{
    const std::string text = hoardingSave(bench.range(0), where);
    for (auto _ : bench) {
        std::optional<nlohmann::ordered_json> root = qm::parseJsonWithinDepth(text);
        SeededRandom random;
        std::optional<qm::GameState> state = qm::parseState(root->at("game-state"), kNow, random);
        benchmark::DoNotOptimize(state);
    }
    bench.SetComplexityN(bench.range(0));
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations()) * static_cast<std::int64_t>(text.size()));
}

void BM_ReadSaveWithBigStock(benchmark::State& bench)
{
    readHoardingSave(bench, Hoard::stock);
}
BENCHMARK(BM_ReadSaveWithBigStock)
    ->Arg(1'000)->Arg(4'000)->Arg(16'000)->Arg(64'000)->Arg(400'000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_ReadSaveWithBigUnknownKey(benchmark::State& bench)
{
    readHoardingSave(bench, Hoard::rootKey);
}
BENCHMARK(BM_ReadSaveWithBigUnknownKey)
    ->Arg(1'000)->Arg(4'000)->Arg(16'000)->Arg(64'000)->Arg(400'000)->Unit(benchmark::kMillisecond)->Complexity();

// The same for a farm that hoards: the cost must grow with the stock, no faster.
void BM_SaveBigStockThroughFileStore(benchmark::State& bench)
{
    SeededRandom random;
    qm::GameState state = qm::createDefaultState(kNow, random);
    for (std::int64_t i = 0; i < bench.range(0); ++i) state.inventory.stock.set("s" + std::to_string(i), i % 97 + 1);
    saveThroughFileStore(bench, state);
    bench.SetComplexityN(bench.range(0));
}
BENCHMARK(BM_SaveBigStockThroughFileStore)
    ->Arg(1'000)->Arg(16'000)->Arg(64'000)->Arg(400'000)->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity();

} // namespace
