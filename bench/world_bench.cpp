/*
 * Times three operations on a 32-plot farm built in memory: a world tick, the forecast of upcoming
 * events, and a harvest of the whole field. Two builders share a base state and place its times
 * relative to one fixed instant, so the farms do not depend on the real time. The tick and the
 * harvest work on a copy of a prototype, made in each pass with the timer paused, so a pass never
 * starts from the farm the last one left.
 */
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "config/progression.h"
#include "config/recipes.h"
#include "game/garden.h"
#include "game/systems.h"
#include "game/upcoming.h"
#include "model/game_state.h"
#include "platform/random.h"

namespace {

constexpr std::int64_t kNow = 1'700'000'000'000;
constexpr std::size_t kPlots = 32;
constexpr std::int64_t kLevel = 24; // four burners, four customers

// The same draws on every run, so runs compare.
class SeededRandom final : public qm::Random {
public:
    [[nodiscard]] double nextDouble() override { return std::uniform_real_distribution<double>{0.0, 1.0}(m_engine); }
    [[nodiscard]] std::int64_t nextInt(std::int64_t n) override
    {
        // The distribution includes both ends, so n - 1 is the top: n = 4 yields 0 to 3. Below 1
        // the range would be empty, which the distribution does not allow, so 0 is returned and no
        // draw is used up.
        return n < 1 ? 0 : std::uniform_int_distribution<std::int64_t>{0, n - 1}(m_engine);
    }

private:
    std::mt19937_64 m_engine{20240611};
};

qm::GameState farmAtLevel(std::int64_t level)
{
    qm::GameState state;
    // The level serves as an index here, so it must lie within the table.
    state.farmXp = qm::farmerXpTable()[static_cast<std::size_t>(level)];
    state.upgrades.set("fieldrow", 1);
    state.upgrades.set("hive", 2);
    // This weather ended 100,000 before kNow, so it is already over when the tick runs.
    state.weather = qm::WeatherState{"storm", kNow - 400000, kNow - 100000, {}};
    state.lastPestCheck = kNow - 60000;
    state.lastActiveAt = kNow - 1000;
    state.quest = qm::QuestState{"water", std::nullopt, 10, 20, 30, "Water plants 10×", 0, "water-1"};
    return state;
}

// The heaviest ordinary tick: a full field of growing crops (some infested,
// some shooed, a few hives among them), resting soil, every burner cooking,
// a full counter, and both the weather and the pest check due.
qm::GameState busyFarm()
{
    qm::GameState state = farmAtLevel(kLevel);
    const std::vector<std::string> crops = {"carrot", "onion", "tomato", "clover", "corn", "pumpkin", "grape"};
    // Over 32 plots this gives hives at 5, 16 and 27, exhausted soil at 4, 13, 22 and 31, and
    // crops on the other 25.
    for (std::size_t i = 0; i < kPlots; ++i) {
        if (i % 11 == 5) {
            qm::PlotSlot hive{qm::SlotType::obstacle, "loam", "fresh", kNow};
            hive.obstacleId = "beehive";
            state.slots.push_back(hive);
        } else if (i % 9 == 4) {
            state.slots.push_back(qm::PlotSlot{qm::SlotType::empty, "clay", "exhausted", kNow - 200000});
        } else {
            qm::PlotSlot plant = qm::PlotSlot::plant(i % 3 == 0 ? "sand" : "loam", "tired", kNow - 30000,
                                                     crops[i % crops.size()], kNow - 30000, i % 5);
            // Of the crops, 0, 8, 12, 20, 24 and 28 carry a pest; 0, 8 and 24 of these are also
            // shooed until well after kNow.
            plant.pest = i % 4 == 0;
            if (i % 8 == 0) {
                plant.shooUntil = kNow + 600000;
            }
            state.slots.push_back(plant);
        }
    }
    state.kitchen.burners.clear();
    for (int b = 0; b < 4; ++b) {
        state.kitchen.burners.emplace_back(qm::BurnerJob{"garden_stew", kNow - 10000, kNow + 140000, false, {}});
    }
    for (std::int64_t c = 0; c < qm::maxCustomers(kLevel); ++c) {
        state.kitchen.counter.customers.push_back(qm::Customer{"c-" + std::to_string(c), "🧔", "Rye", "fodder", 1,
                                                               10, kNow - 5000, kNow + 3'000'000});
    }
    state.kitchen.counter.nextAt = kNow - 1;
    return state;
}

// Sixteen carrots on loam alternate with sixteen tomatoes on rich soil, all planted 10,000,000
// before kNow. The last argument is true on every third plot, from 0 to 30, so eleven plots have
// it set.
qm::GameState readyField()
{
    qm::GameState state = farmAtLevel(kLevel);
    state.upgrades.set("harvestskill", 3);
    state.upgrades.set("yieldskill", 1);
    for (std::size_t i = 0; i < kPlots; ++i) {
        state.slots.push_back(qm::PlotSlot::plant(i % 2 == 0 ? "loam" : "rich", "fresh", kNow - 10'000'000,
                                                  i % 2 == 0 ? "carrot" : "tomato", kNow - 10'000'000, 4, i % 3 == 0));
    }
    return state;
}

// Runs once a second for as long as the game is open.
void BM_TickWorldSystems_Busy32PlotField(benchmark::State& bench)
{
    const qm::GameState prototype = busyFarm();
    SeededRandom random;
    for (auto _ : bench) {
        bench.PauseTiming();
        qm::GameState state = prototype;
        bench.ResumeTiming();
        auto lines = qm::tickWorldSystems(state, kNow, random);
        benchmark::DoNotOptimize(lines);
    }
}
BENCHMARK(BM_TickWorldSystems_Busy32PlotField);

// What comes next on the same farm: worked out once a beat, beside the tick above.
void BM_UpcomingEvents_Busy32PlotField(benchmark::State& bench)
{
    // Const and built once: the call below cannot change the farm, so no pass needs a copy of its
    // own.
    const qm::GameState state = busyFarm();
    for (auto _ : bench) {
        auto events = qm::upcomingEvents(state, kNow);
        benchmark::DoNotOptimize(events);
    }
}
BENCHMARK(BM_UpcomingEvents_Busy32PlotField);

// "harvest all" over a full extra-row field of ripe crops.
void BM_HarvestSlots_32ReadyPlots(benchmark::State& bench)
{
    const qm::GameState prototype = readyField();
    std::vector<std::int64_t> indices;
    for (std::size_t i = 0; i < kPlots; ++i) {
        indices.push_back(static_cast<std::int64_t>(i));
    }
    SeededRandom random;
    for (auto _ : bench) {
        bench.PauseTiming();
        qm::GameState state = prototype;
        bench.ResumeTiming();
        auto logs = qm::harvestSlots(state, indices, kNow, random);
        benchmark::DoNotOptimize(logs);
    }
}
BENCHMARK(BM_HarvestSlots_32ReadyPlots);

} // namespace
