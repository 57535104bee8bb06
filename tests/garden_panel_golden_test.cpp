/*
 * Builds one crowded farm, turns the garden panel made from it into JSON and compares that text
 * with a stored golden file. The toJson overloads nest: the panel's calls the cell's, and both of
 * those call the action's, so the action's has to be declared first. Keys keep the order in which
 * they are first assigned, so moving an assignment changes the text even when no value has
 * changed. The test runs the same farm with carrot selected and with nothing selected, and joins
 * both results in one document.
 */
#include "panels/garden_panel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

#include "l10n/l10n.h"
#include "support/garden_fixture.h"
#include "support/golden_file.h"

namespace qm {
namespace {

using nlohmann::ordered_json;
using test::gardenNow;
using test::longAgo;
using test::obstaclePlot;
using test::plantPlot;

ordered_json toJson(const PanelAction& action)
{
    // Starting from an array makes an action without steps come out as [] rather than null.
    ordered_json steps = ordered_json::array();
    for (const PanelStep& step : action.steps) {
        steps.push_back(std::visit(
            [](const auto& s) -> ordered_json {
                using Step = std::decay_t<decltype(s)>;
                if constexpr (std::is_same_v<Step, panel_step::Run>) {
                    return {{"run", s.text}, {"echo", s.echo}};
                } else if constexpr (std::is_same_v<Step, panel_step::Log>) {
                    return {{"log", s.text}, {"style", s.style}};
                } else if constexpr (std::is_same_v<Step, panel_step::SelectSeed>) {
                    // Both arms are wrapped as ordered_json because a conditional needs one common
                    // type. A step that clears the selection is written as null, so it differs
                    // from one that selects an id.
                    return {{"selectSeed", s.id ? ordered_json(*s.id) : ordered_json(nullptr)}};
                } else if constexpr (std::is_same_v<Step, panel_step::SetView>) {
                    return {{"setView", s.id}};
                } else if constexpr (std::is_same_v<Step, panel_step::SetShopMode>) {
                    return {{"setShopMode", s.mode}};
                } else if constexpr (std::is_same_v<Step, panel_step::SetToolsMode>) {
                    return {{"setToolsMode", s.mode}};
                } else if constexpr (std::is_same_v<Step, panel_step::SetKitchenMode>) {
                    return {{"setKitchenMode", s.mode}};
                } else {
                    // A step type added to the variant without its own branch stops the build here
                    // instead of being written as a clickSlot.
                    static_assert(std::is_same_v<Step, panel_step::ClickSlot>);
                    return {{"clickSlot", s.index}};
                }
            },
            step));
    }
    return steps;
}

std::string fillName(PlotFill fill)
{
    // There is no default label, so compilers that warn about unhandled enumerators can point here
    // when one is added. Names, unlike numbers, also keep the golden text unchanged if the
    // enumerators are reordered.
    switch (fill) {
    case PlotFill::soil: return "soil";
    case PlotFill::planks: return "planks";
    case PlotFill::pests: return "pests";
    }
    return "?";
}

std::string glowName(MoodGlow glow)
{
    switch (glow) {
    case MoodGlow::none: return "none";
    case MoodGlow::blessed: return "blessed";
    case MoodGlow::exhausted: return "exhausted";
    }
    return "?";
}

ordered_json toJson(const PlotCell& cell)
{
    ordered_json out;
    out["index"] = cell.index;
    out["number"] = cell.number;
    out["numberColour"] = cell.numberColour;
    out["kind"] = std::string{slotTypeName(cell.kind)};
    out["emoji"] = cell.emoji;
    out["shooing"] = cell.shooing;
    // A cell without a bar still writes the key, with null, so every cell has the same set of keys
    // and a bar that vanishes shows as a changed value.
    out["bar"] = cell.bar ? ordered_json{{"progress", cell.bar->progress}, {"colour", cell.bar->colour}}
                          : ordered_json(nullptr);
    out["meta"] = cell.meta;
    out["metaTags"] = cell.metaTags;
    out["metaColour"] = cell.metaColour;
    out["decoration"] = {{"border", cell.decoration.border},
                         {"borderOpacity", cell.decoration.borderOpacity},
                         {"fill", fillName(cell.decoration.fill)},
                         {"fillTop", cell.decoration.fillTop},
                         {"fillBottom", cell.decoration.fillBottom},
                         {"glow", glowName(cell.decoration.glow)}};
    out["soilEmoji"] = cell.soilEmoji;
    out["pip"] = cell.pip ? ordered_json{{"fill", cell.pip->fill}, {"opacity", cell.pip->opacity},
                                         {"ring", cell.pip->ring}}
                          : ordered_json(nullptr);
    out["click"] = toJson(cell.click);
    return out;
}

ordered_json toJson(const GardenPanel& panel)
{
    ordered_json out;
    out["stockHeader"] = panel.stockHeader;
    // Set before the loop so that an empty rail is written as []; without it the key would not
    // exist when there are no seeds.
    out["seeds"] = ordered_json::array();
    for (const SeedButton& seed : panel.seeds) {
        out["seeds"].push_back({{"id", seed.id},
                                {"emoji", seed.emoji},
                                {"name", seed.name},
                                {"qty", seed.qty},
                                {"selected", seed.selected},
                                {"isHive", seed.isHive},
                                {"tip", seed.tip},
                                {"click", toJson(seed.click)}});
    }
    out["emptyStock"] = panel.emptyStock ? ordered_json(*panel.emptyStock) : ordered_json(nullptr);
    out["rows"] = panel.rows;
    out["extraRow"] = panel.extraRow;
    out["plots"] = ordered_json::array();
    for (const PlotCell& cell : panel.plots) out["plots"].push_back(toJson(cell));
    return out;
}

// A four-row farm with every kind of plot the grid draws: obstacles, ripe,
// infested, shooed and growing crops with every tag, resting soils of each
// mood, and a stock rail of crops and a hive with a crop selected.
GameState preparedFarm()
{
    // The size must be 32: the lines below fill plots up to index 31, the end of the fourth row of
    // eight.
    GameState state = test::gardenState(32);
    state.upgrades = Bag{{"hive", 2}, {"fieldrow", 1}};
    state.inventory.stock = Bag{{"onion", 2}, {"carrot", 3}, {"tomato", 1}, {"grass", 0}};
    state.inventory.items = Bag{{"beehive", 1}, {"dynamite", 2}, {"pesticide", 1}};
    state.slots[0] = obstaclePlot("beehive");
    state.slots[1] = obstaclePlot("stone", "rich", "blessed");
    state.slots[2] = obstaclePlot("stump", "sand", "tired");
    state.slots[3] = obstaclePlot("weed", "clay", "exhausted");
    state.slots[4] = plantPlot("carrot");
    state.slots[5] = plantPlot("carrot");
    state.slots[5].pest = true;
    state.slots[6] = plantPlot("carrot", gardenNow - 10'000);
    state.slots[6].pest = true;
    // Still being shooed for another 90 s, on a carrot planted 10 s ago, far short of the 100 s a
    // plain one takes to grow.
    state.slots[6].shooUntil = gardenNow + 90'000;
    state.slots[7] = plantPlot("carrot");
    state.slots[7].pest = true;
    // The boundary case: a shoo that ends exactly now counts as over, although the pest flag is
    // still set.
    state.slots[7].shooUntil = gardenNow;
    // Index 9 has the hive of index 0 diagonally above it and the onion of index 10 to its right,
    // so this crop gets the bee and companion tags besides its own fertilizer tag. Moving either
    // neighbour away loses a tag.
    state.slots[9] = PlotSlot::plant("loam", "fresh", 0, "carrot", gardenNow - 29'040, 1, true);
    state.slots[10] = plantPlot("onion", gardenNow);
    state.slots[11] = plantPlot("carrot");
    state.slots[11].plantedAt.reset();
    // Not a known crop, so this plot covers the fallback emoji and tip.
    state.slots[12] = plantPlot("moonbean");
    state.slots[13] = PlotSlot::plant("sand", "exhausted", 0, "tomato", gardenNow - 40'000, 3, false);
    state.slots[14] = test::emptyPlot("sand", "blessed");
    state.slots[15] = test::emptyPlot("clay", "exhausted");
    state.slots[16] = test::emptyPlot("rich", "tired");
    // A mood outside the four known ones, followed by a soil outside the four known ones, to
    // record both fallbacks.
    state.slots[17] = test::emptyPlot("loam", "grumpy");
    state.slots[18] = test::emptyPlot("peat", "fresh");
    state.slots[20] = plantPlot("lettuce", gardenNow - 5'000, "clay", "blessed");
    state.slots[27] = obstaclePlot("weed");
    state.slots[31] = plantPlot("coconut", gardenNow - 1, "rich", "tired");
    return state;
}

class GardenPanelGoldenTest : public test::GardenFixture {};

// The whole panel and every plot's tip, for a crop selected and for nothing selected.
TEST_F(GardenPanelGoldenTest, PreparedFarm_WholePanelAndTipsMatchTheGolden)
{
    // Const and shared by both passes, so a difference between the two halves of the golden comes
    // from the selection alone.
    const GameState farm = preparedFarm();
    ordered_json document;
    for (const std::optional<std::string>& selected : {std::optional<std::string>{"carrot"},
                                                        std::optional<std::string>{}}) {
        // Gives the top-level keys "selected carrot" and "nothing selected".
        const std::string key = selected ? "selected " + *selected : "nothing selected";
        document[key]["panel"] = toJson(buildGardenPanel(farm, selected, gardenNow));
        ordered_json tips = ordered_json::array();
        // The index is signed because plotTip takes a signed one; casting the size avoids
        // comparing signed with unsigned.
        for (std::int64_t index = 0; index < static_cast<std::int64_t>(farm.slots.size()); ++index) {
            tips.push_back(plotTip(farm, index, gardenNow, selected));
        }
        document[key]["tips"] = tips;
    }

    // dump writes emoji as plain UTF-8 and throws if a string is not valid UTF-8, so a label cut
    // in the middle of a character fails the test here. The golden file has to end with the added
    // newline.
    test::expectMatchesGolden("garden/prepared_farm_panel.json", document.dump(2) + "\n");
}

} // namespace
} // namespace qm
