/*
 * Builds a table of small farms and compares the lines upcomingReport gives for each with the
 * expected text and style. For each farm the test sets the language, lets the farm's build
 * function alter a fresh garden state, and takes the report at gardenNow. Expected lines come in
 * two parts: first what waits now, with a command to type, then the coming moments from soonest to
 * latest. Times are in milliseconds.
 */
#include "commands/upcoming_report.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/inventory.h"
#include "l10n/l10n.h"
#include "support/garden_fixture.h"

namespace qm {
namespace {

using test::gardenNow;
using test::pestPlot;
using test::plantPlot;

// Growing time: a clover planted at gardenNow - kClover + x ripens in x.
constexpr std::int64_t kClover = 74000;
constexpr std::int64_t kMinute = 60 * 1000;

// One row of the table. told holds the whole report in order, so an extra line fails as much as a
// missing one.
struct Farm {
    const char* name;
    AppLang lang;
    std::function<void(GameState&)> build;
    std::vector<GameLogLine> told;
};

Customer rye(std::int64_t leavesAt)
{
    return Customer{"c-1", "🧔", "Rye", "fodder", 1, 10, gardenNow, leavesAt};
}

const std::vector<Farm>& farms()
{
    static const std::vector<Farm> table{
        {"empty field with seeds", AppLang::en,
         [](GameState& state) { bagAdd(state.inventory.stock, "carrot", 2); },
         {{"🌱 nothing grows on the field  › plant carrot 1", "system"}, {"🌤️ weather changes → ❓ · 5m", "dim"}}},
        {"empty field, no seeds, first plot blocked", AppLang::en,
         [](GameState& state) { state.slots[0] = test::obstaclePlot("stone"); },
         {{"🌱 nothing grows on the field  › shop", "system"}, {"🌤️ weather changes → ❓ · 5m", "dim"}}},
        {"growing only, one kind at one time shares a line", AppLang::en,
         [](GameState& state) {
             state.slots[2] = plantPlot("clover", gardenNow - kClover + kMinute);
             // Ripens in 59.6 s, 400 ms before the clover on @3, yet both show as 1m and share a
             // line, where plots stand by number and not by moment.
             state.slots[7] = plantPlot("clover", gardenNow - kClover + kMinute - 400);
             state.slots[20] = plantPlot("clover", gardenNow - kClover + 2 * kMinute);
             state.weather.forecast = {"rain"};
         },
         {{"☘️ Clover @3 @8 · 1m", "dim"}, {"☘️ Clover @21 · 2m", "dim"}, {"🌤️ weather changes → 🌧️ · 5m", "dim"}}},
        {"ready and growing", AppLang::en,
         [](GameState& state) {
             state.slots[1] = plantPlot("clover");
             state.slots[6] = plantPlot("clover");
             // A ripe crop with pests stays out of the harvest line and gets its own warning. Slot
             // 4 is plot 5 both in the text and in the command.
             state.slots[4] = pestPlot("carrot");
             state.slots[14] = plantPlot("clover", gardenNow - kClover + 24000);
         },
         {{"🧺 ready: ☘️ Clover @2 @7  › harvest", "success"},
          {"🐛 ripe but pests feed: 🥕 Carrot @5  › shoo 5", "warning"},
          {"☘️ Clover @15 · 24s", "dim"},
          {"🌤️ weather changes → ❓ · 5m", "dim"}}},
        {"ripe under pests, pesticide at hand, the shoo running elsewhere", AppLang::en,
         [](GameState& state) {
             state.slots[4] = pestPlot("carrot", test::longAgo, gardenNow + kMinute);
             // With pesticide in the bag the advice is spray 5, not shoo 5 as in the farm above.
             bagAdd(state.inventory.items, "pesticide", 1);
         },
         {{"🐛 ripe but pests feed: 🥕 Carrot @5  › spray 5", "warning"}, {"🌤️ weather changes → ❓ · 5m", "dim"}}},
        {"kitchen busy", AppLang::en,
         [](GameState& state) {
             state.slots[0] = plantPlot("clover", gardenNow);
             state.kitchen.burners[0] = BurnerJob{"fodder", gardenNow, gardenNow + 45000, false, std::nullopt};
             // Ended a second ago with both flags true, so it is ready to claim; the farm below
             // has the last flag false, and that dish is burned.
             state.kitchen.burners[1] = BurnerJob{"fodder", gardenNow - 46000, gardenNow - 1000, true, true};
             // One customer gives two lines: waiting now, and leaving later. No fodder is in the
             // pantry, so the advice is kitchen; one portion there, as in the next farm, turns it
             // into serve.
             state.kitchen.counter.customers.push_back(rye(gardenNow + 29 * kMinute));
         },
         {{"🍳 burner 2 done: 🥣 Field fodder  › claim", "success"},
          {"🔔 waiting at the counter: 1  › kitchen", "success"},
          {"🥣 Field fodder · burner 1 · 45s", "dim"},
          {"☘️ Clover @1 · 1m14s", "dim"},
          {"🌤️ weather changes → ❓ · 5m", "dim"},
          {"🧔 Rye leaves hungry (wants 🥣) · 29m", "dim"}}},
        {"a burned dish and a dish to serve", AppLang::en,
         [](GameState& state) {
             state.slots[0] = plantPlot("clover", gardenNow);
             state.kitchen.burners[0] = BurnerJob{"fodder", gardenNow - 46000, gardenNow - 1000, true, false};
             state.kitchen.counter.customers.push_back(rye(gardenNow + 29 * kMinute));
             bagAdd(state.inventory.pantry, "fodder", 1);
         },
         {{"🔥 burner 1 burned: 🥣 Field fodder  › claim", "warning"},
          {"🔔 waiting at the counter: 1  › serve", "success"},
          {"☘️ Clover @1 · 1m14s", "dim"},
          {"🌤️ weather changes → ❓ · 5m", "dim"},
          {"🧔 Rye leaves hungry (wants 🥣) · 29m", "dim"}}},
        {"quest cooldown", AppLang::en,
         [](GameState& state) {
             state.slots[0] = plantPlot("clover", gardenNow);
             // 125 s falls between the clover at 74 s and the weather at 300 s, and that sets the
             // line's place.
             state.questReadyAt = gardenNow + 125000;
         },
         {{"☘️ Clover @1 · 1m14s", "dim"}, {"📜 next quest · 2m5s", "dim"}, {"🌤️ weather changes → ❓ · 5m", "dim"}}},
        {"growing only, in Polish", AppLang::pl,
         [](GameState& state) {
             // The labels are translated, but the commands after the › sign, claim and kitchen,
             // stay as they are in English.
             state.slots[2] = plantPlot("clover", gardenNow - kClover + kMinute);
             state.kitchen.burners[0] = BurnerJob{"fodder", gardenNow, gardenNow + 45000, false, std::nullopt};
             state.kitchen.burners[1] = BurnerJob{"fodder", gardenNow - 46000, gardenNow - 1000, true, true};
             state.kitchen.counter.customers.push_back(rye(gardenNow + 29 * kMinute));
             state.questReadyAt = gardenNow + 125000;
         },
         {{"🍳 palnik 2 gotowy: 🥣 Polna karma  › claim", "success"},
          {"🔔 czekają przy ladzie: 1  › kitchen", "success"},
          {"🥣 Polna karma · palnik 1 · 45s", "dim"},
          {"☘️ Koniczyna @3 · 1m", "dim"},
          {"📜 następne zadanie · 2m5s", "dim"},
          {"🌤️ zmiana pogody → ❓ · 5m", "dim"},
          {"🧔 Rye odejdzie głodny (chce 🥣) · 29m", "dim"}}},
        {"back after a long absence: all ripe, the customer gone, the weather overdue", AppLang::en,
         [](GameState& state) {
             state.slots[1] = plantPlot("clover");
             state.slots[4] = plantPlot("carrot");
             // The end moment is long past, but the flag is still false and the outcome empty; the
             // report counts the dish as done all the same.
             state.kitchen.burners[0] = BurnerJob{"fodder", gardenNow - 9'000'000, gardenNow - 8'955'000, false, std::nullopt};
             // A leaving moment in the past drops both customer lines, and the past weather moment
             // below drops the weather line.
             state.kitchen.counter.customers.push_back(rye(gardenNow - 3'600'000));
             state.weather.nextAt = gardenNow - 7'000'000;
             // 51 hours, shown as 2d3h.
             state.questReadyAt = gardenNow + (2 * 24 + 3) * 60 * kMinute;
         },
         {{"🧺 ready: ☘️ Clover @2 · 🥕 Carrot @5  › harvest", "success"},
          {"🍳 burner 1 done: 🥣 Field fodder  › claim", "success"},
          {"📜 next quest · 2d3h", "dim"}}},
    };
    return table;
}

TEST(UpcomingReport, TableOfFarms_WhatWaitsNowThenWhatComesSoonestFirst)
{
    for (const Farm& farm : farms()) {
        L10n::setLang(farm.lang);
        GameState state = test::gardenState();
        farm.build(state);
        EXPECT_EQ(upcomingReport(state, gardenNow), farm.told) << farm.name;
    }
    // The language outlives the test, so it is put back to English whatever the last row used.
    L10n::setLang(AppLang::en);
}

} // namespace
} // namespace qm
