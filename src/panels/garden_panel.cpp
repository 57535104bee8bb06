/*
 * Turns the game state, the selected seed and a given moment into display data for the garden:
 * seed buttons, plot cells, tooltips and one-line plot descriptions. buildGardenPanel makes the
 * buttons and cells, while plotTip and plotName each serve one plot and check its index
 * themselves; the helpers in the unnamed namespace index state.slots unchecked and rely on that.
 * cropStateOf is the shared judgement of a plant's condition, so cell, tip and description agree
 * on it. The state is taken as const, and clicks are handed back as PanelAction steps instead of
 * being carried out here.
 */
#include "panels/garden_panel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "config/plants.h"
#include "config/upgrades.h"
#include "config/weather_items.h"
#include "game/field.h"
#include "game/garden.h"
#include "game/grow.h"
#include "game/inventory.h"
#include "game/slot_args.h"
#include "game/soil.h"
#include "game/upgrades.h"
#include "l10n/catalog.h"
#include "l10n/joined.h"
#include "l10n/l10n.h"

namespace qm {

namespace {


// readyGreen colours both the frame and the progress bar of a ripe plot, so changing it moves the
// two together.
constexpr const char* readyGreen = "#7EE787";
constexpr const char* growingPurple = "#A371F7";
constexpr const char* pestRed = "#FF7B72";

// A colour given with an alpha byte, as an opacity.
constexpr double alpha(int byte)
{
    // Dividing by 255.0 keeps the fraction: 0x57 is 87, so the frame of sand gets an opacity of
    // about 0.34.
    return byte / 255.0;
}

// The soils' own frame and gradient; loam is the default look.
struct SoilLook {
    std::string_view soilId;
    const char* border;
    double borderOpacity;
    const char* top;
    const char* bottom;
};

constexpr SoilLook soilLooks[] = {
    {"sand", "#D2B45A", alpha(0x57), "#1C1910", "#14110C"},
    {"clay", "#AA735F", alpha(0x61), "#1A1418", "#120E12"},
    {"rich", "#6EC882", alpha(0x6B), "#101A14", "#0C1410"},
};
constexpr SoilLook loamLook{"loam", "#6E7882", alpha(0x38), "#14181E", "#10141A"};

// Loam is left out of the table because the fallback covers it, and an unknown soil id gets the
// same look. The reference points at a namespace constant, so it stays valid after the call.
const SoilLook& soilLookFor(std::string_view soilId)
{
    const auto* found = std::find_if(std::begin(soilLooks), std::end(soilLooks),
                                     [soilId](const SoilLook& look) { return look.soilId == soilId; });
    return found != std::end(soilLooks) ? *found : loamLook;
}

// How a plant plot stands at `now`.
struct CropState {
    double progress{0.0};
    bool ready{false};
    // Pests feed: no shoo yet, or a shoo still running.
    bool pestsActive{false};
    // A hand shoo still running.
    bool shooing{false};
};

// ready and pestsActive are judged separately, so a ripe plot can have both set. Each caller has
// to decide which one wins.
CropState cropStateOf(const GameState& state, std::int64_t index, std::int64_t now)
{
    const PlotSlot& slot = state.slots[static_cast<std::size_t>(index)];
    CropState crop;
    // Already within 0..1: growth past ripeness is not counted.
    crop.progress = slotProgress(state, index, now);
    crop.ready = crop.progress >= 1.0;
    // The pest flag is needed too: a shoo time left on a plot without pests must not show a
    // countdown.
    crop.shooing = slot.pest && shooRunning(slot, now);
    crop.pestsActive = pestsFeeding(slot, now);
    return crop;
}

std::string hiveEmoji()
{
    const ItemDef* hive = items().find(kBeehiveId);
    // Without a hive in the item table the text is empty, where a missing crop gives a question
    // mark.
    return hive != nullptr ? hive->emoji : std::string{};
}

std::string cropEmoji(std::string_view plantId)
{
    const PlantDef* crop = plants().find(plantId);
    return crop != nullptr ? crop->emoji : std::string{"?"};
}

std::string plantBlurbLine(const PlantDef& crop)
{
    return L10n::m()("plant_blurb", {{"buy", crop.buyPrice}, {"sell", crop.sellPrice}});
}

// Times are subtracted as reals so that a damaged moment in a save cannot overflow.
double msBetween(std::int64_t from, std::int64_t to)
{
    // Positive when `to` is the later moment: from 1000 to 4000 is 3000, and the other way round
    // is -3000.
    return static_cast<double>(to) - static_cast<double>(from);
}

// Time still to grow, counted from the planting (a missing one is now).
std::string growLeft(const GameState& state, std::int64_t index, std::int64_t now)
{
    const PlotSlot& slot = state.slots[static_cast<std::size_t>(index)];
    // With 60000 ms of growth for this plot and a planting 20000 ms ago, 40000 ms are left. A
    // missing plantedAt makes the elapsed time zero, so the full growth time is shown.
    return formatDur(effectiveGrowMs(state, index) - msBetween(slot.plantedAt.value_or(now), now));
}

std::string shooLeft(const PlotSlot& slot, std::int64_t now)
{
    // A missing shooUntil counts as now and gives a duration of zero.
    return formatDur(msBetween(now, slot.shooUntil.value_or(now)));
}

// Fills in what every seed button shares: the three-line tip, the selection and the click.
SeedButton seedButton(const GameState& state, SeedButton button, const std::string& blurb, std::string_view howTo,
                      const std::optional<std::string>& selectedSeed)
{
    const GameMessages& m = L10n::m();
    // The header reads emoji, name and qty from the button itself, so the caller must have filled
    // them in before this point.
    button.tip = joined({m("ui_stock_tip_header", {{"emoji", button.emoji}, {"name", button.name}, {"qty", button.qty}}),
                         blurb, m(howTo)},
                        "\n");
    // An absent selection equals no id, so then no button is marked.
    button.selected = selectedSeed == button.id;
    // The click is fixed while the panel is built, from the selection at that moment. After the
    // selection changes the panel has to be built again, or the button would still carry the old
    // select or clear step.
    button.click = selectSeedAction(state, button.id, selectedSeed);
    return button;
}

// The hive is an item and not a crop, so its name, count and blurb come from the item functions,
// where cropButton uses the plant and stock ones.
SeedButton hiveButton(const GameState& state, const std::optional<std::string>& selectedSeed)
{
    return seedButton(state,
                      {.id = std::string{kBeehiveId},
                       .emoji = hiveEmoji(),
                       .name = itemName(kBeehiveId),
                       .qty = itemCount(state, kBeehiveId),
                       .isHive = true},
                      itemBlurb(kBeehiveId), "ui_stock_tip_hive", selectedSeed);
}

SeedButton cropButton(const GameState& state, const PlantDef& crop, const std::optional<std::string>& selectedSeed)
{
    return seedButton(state,
                      {.id = crop.id, .emoji = crop.emoji, .name = plantName(crop.id), .qty = stockCount(state, crop.id)},
                      plantBlurbLine(crop), "ui_stock_tip_lock", selectedSeed);
}

// Crops in stock in crop-table order, then the hive when the tools hold one.
std::vector<std::string> stockIds(const GameState& state)
{
    std::vector<std::string> ids = ownedStockIds(state);
    if (itemCount(state, kBeehiveId) >= 1) ids.emplace_back(kBeehiveId);
    return ids;
}

// An obstacle looks the same on every soil and sets no glow for the mood; the soil below it is
// named in the tip.
PlotDecoration obstacleDecoration()
{
    return {.border = "#A3713F", .borderOpacity = 1.0, .fill = PlotFill::planks, .fillTop = "#2A1F14",
            .fillBottom = "#1A140E"};
}

// Just these two moods glow. Others, such as fresh and tired, give none, though moodPip still has
// colours for them.
MoodGlow moodGlowFor(std::string_view mood)
{
    if (mood == "blessed") return MoodGlow::blessed;
    if (mood == "exhausted") return MoodGlow::exhausted;
    return MoodGlow::none;
}

// Soil sets the frame; readiness turns it green, pests red (pests win).
PlotDecoration soilDecoration(const PlotSlot& slot, bool ready, bool pestsActive)
{
    const SoilLook& look = soilLookFor(slot.soilId);
    PlotDecoration decoration{.border = look.border,
                              .borderOpacity = look.borderOpacity,
                              .fill = PlotFill::soil,
                              .fillTop = look.top,
                              .fillBottom = look.bottom,
                              .glow = moodGlowFor(slot.moodId)};
    // Ripeness changes the frame alone, so the soil's own fill stays visible.
    if (ready) {
        decoration.border = readyGreen;
        decoration.borderOpacity = 0.65;
    }
    // This has to run after the ready step, so that its frame overwrites the green one when both
    // hold. It also replaces the soil's fill, and equal top and bottom colours make that fill
    // flat. The mood glow is kept.
    if (pestsActive) {
        decoration.border = pestRed;
        decoration.borderOpacity = 0.7;
        decoration.fill = PlotFill::pests;
        decoration.fillTop = "#1A1210";
        decoration.fillBottom = "#1A1210";
    }
    return decoration;
}

// The soil emoji and the mood pip are set for empty plots only. A planted plot shows its soil
// through the frame and fill, and its mood through the glow.
void fillEmptyCell(PlotCell& cell, const PlotSlot& slot)
{
    cell.numberColour = "#3D444D";
    cell.decoration = soilDecoration(slot, false, false);
    cell.soilEmoji = getSoil(slot).emoji;
    cell.pip = moodPip(slot.moodId);
}

void fillObstacleCell(PlotCell& cell, const PlotSlot& slot)
{
    const ObstacleDef* obstacle = getObstacle(slot);
    cell.numberColour = "#8B6914";
    cell.emoji = obstacle->emoji;
    // A hive shows the bomb instead of a price, in line with its tip, which offers blasting and no
    // digging. Another obstacle with a clearCost of 25 shows "25$".
    cell.meta = isHiveObstacle(slot) ? std::string{"💣"} : std::to_string(obstacle->clearCost) + "$";
    cell.metaColour = "#E3B341";
    cell.decoration = obstacleDecoration();
}

// Tests the same three conditions in the same order as cropTagsLine, so the cell's signs match the
// words in the tip. A new tag belongs in both.
std::string growingTags(const GameState& state, std::int64_t index)
{
    std::string tags;
    if (state.slots[static_cast<std::size_t>(index)].fert) tags += "✦";
    if (hasCompanion(state, index)) tags += "🤝";
    if (hasHiveNeighbor(state, index)) tags += "🐝";
    return tags;
}

void fillPlantCell(PlotCell& cell, const GameState& state, std::int64_t index, std::int64_t now)
{
    const PlotSlot& slot = state.slots[static_cast<std::size_t>(index)];
    const CropState crop = cropStateOf(state, index, now);
    cell.numberColour = "#3D444D";
    // While pests feed, the bug takes the place of the crop's emoji; the tip still names the crop.
    cell.emoji = crop.pestsActive ? std::string{"🐛"} : cropEmoji(slot.plantId.value_or(""));
    cell.shooing = crop.shooing;
    // The bar turns green at ripeness even while pests feed, unlike the frame, where pests win.
    cell.bar = PlotBar{.progress = crop.progress, .colour = crop.ready ? readyGreen : growingPurple};
    // The order of these tests matters. A ripe plot gets the tick only when no pests feed. A
    // running shoo is tested before pestsActive because pests still count as feeding during it,
    // and the spray text would otherwise hide the countdown.
    if (crop.ready && !crop.pestsActive) {
        cell.meta = "✓";
    } else if (crop.shooing) {
        cell.meta = shooLeft(slot, now);
    } else if (crop.pestsActive) {
        cell.meta = L10n::m()("plot_meta_spray");
    } else {
        // The tags are kept twice, alone in metaTags and at the end of meta, so both must come
        // from the same string.
        cell.metaTags = growingTags(state, index);
        cell.meta = growLeft(state, index, now) + cell.metaTags;
    }
    cell.metaColour = "#484F58";
    cell.decoration = soilDecoration(slot, crop.ready, crop.pestsActive);
}

PlotCell plotCell(const GameState& state, std::int64_t index, std::int64_t now)
{
    const PlotSlot& slot = state.slots[static_cast<std::size_t>(index)];
    // index counts from 0 and the shown number from 1, so the first plot has index 0 and number
    // "1".
    PlotCell cell{.index = index, .number = std::to_string(index + 1), .kind = slot.type};
    switch (slot.type) {
    case SlotType::empty: fillEmptyCell(cell, slot); break;
    case SlotType::obstacle: fillObstacleCell(cell, slot); break;
    case SlotType::plant: fillPlantCell(cell, state, index, now); break;
    }
    // Each kind of plot gets the same step, carrying only the index. What the click does is
    // decided by whoever runs the step, while the tips describe it, so the two must be kept in
    // line.
    cell.click = PanelAction{{panel_step::ClickSlot{index}}};
    return cell;
}

// What a click on an empty plot would do with the current selection.
void appendSelectionLines(std::vector<std::string>& lines, const GameState& state,
                          const std::optional<std::string>& selectedSeed)
{
    const GameMessages& m = L10n::m();
    const std::string seed = selectedSeed.value_or("");
    // The hive goes first because it is an item and is not looked up among the crops.
    if (seed == kBeehiveId) {
        lines.push_back(m("plot_hive_selected",
                          {{"emoji", hiveEmoji()}, {"name", itemName(kBeehiveId)}, {"qty", itemCount(state, kBeehiveId)}}));
        lines.push_back(itemBlurb(kBeehiveId));
        lines.push_back(m("plot_click_place_hive"));
        return;
    }
    const PlantDef* crop = plants().find(seed);
    if (crop == nullptr) {
        lines.push_back(m("plot_no_seed"));
        return;
    }
    lines.push_back(m("plot_plant_selected",
                      {{"emoji", crop->emoji}, {"name", plantName(crop->id)}, {"qty", stockCount(state, crop->id)}}));
    lines.push_back(plantBlurbLine(*crop));
    lines.push_back(m("plot_click_plant"));
}

void appendEmptyTip(std::vector<std::string>& lines, const GameState& state, const PlotSlot& slot,
                    const std::optional<std::string>& selectedSeed)
{
    const GameMessages& m = L10n::m();
    lines.push_back(m("plot_empty"));
    lines.push_back(describeSoil(slot));
    lines.push_back(soilBlurb(getSoil(slot).id));
    lines.push_back(m("plot_mood", {{"blurb", moodBlurb(getMood(slot).id)}}));
    appendSelectionLines(lines, state, selectedSeed);
}

void appendObstacleTip(std::vector<std::string>& lines, const GameState& state, const PlotSlot& slot)
{
    const GameMessages& m = L10n::m();
    const ObstacleDef* obstacle = getObstacle(slot);
    lines.push_back(obstacle->emoji + " " + obstacleName(obstacle->id));
    const std::string underneath = m("plot_underneath", {{"soil", describeSoil(slot)}});
    // A hive returns before the digging lines, so its tip lists the aura and the blast but no dig
    // cost.
    if (isHiveObstacle(slot)) {
        // The aura follows the hive tier as stored; a tier the hive lacks gives nothing.
        const std::int64_t tier = state.upgrades.get(kHiveUpgradeId);
        lines.push_back(m("plot_hive_blast_only"));
        lines.push_back(m("plot_hive_aura", {{"grow", hiveGrowReducePercentForTier(tier)},
                                             {"pest", hivePestReducePercentForTier(tier)}}));
        lines.push_back(underneath);
        lines.push_back(m("plot_click_blast_hive"));
        return;
    }
    lines.push_back(m("plot_dig_cost", {{"cost", obstacle->clearCost}}));
    lines.push_back(underneath);
    // The blast hint is added only with at least one dynamite in hand; the dig line follows either
    // way.
    const std::int64_t dynamite = itemCount(state, "dynamite");
    if (dynamite > 0) lines.push_back(m("plot_blast_hint", {{"n", dynamite}}));
    lines.push_back(m("plot_click_dig"));
}

std::string cropTagsLine(const GameState& state, std::int64_t index)
{
    const GameMessages& m = L10n::m();
    const PlotSlot& slot = state.slots[static_cast<std::size_t>(index)];
    // The water tag is present even at zero waters, so this line is never empty. The other tags
    // are added only when they apply.
    std::vector<std::string> tags{m("plot_tag_water", {{"n", slot.waters}, {"max", kMaxWaters}})};
    if (slot.fert) tags.push_back(m("plot_tag_fert"));
    if (hasCompanion(state, index)) tags.push_back(m("plot_tag_companion"));
    if (hasHiveNeighbor(state, index)) tags.push_back(m("plot_tag_hive"));
    return joined(tags, " · ");
}

void appendPlantTip(std::vector<std::string>& lines, const GameState& state, std::int64_t index, std::int64_t now)
{
    const GameMessages& m = L10n::m();
    const PlotSlot& slot = state.slots[static_cast<std::size_t>(index)];
    const PlantDef* crop = plants().find(slot.plantId.value_or(""));
    // The tip then ends after the plot number and this line, since the lines below read the crop's
    // table entry.
    if (crop == nullptr) {
        lines.push_back(m("plot_unknown_plant"));
        return;
    }
    lines.push_back(crop->emoji + " " + plantName(crop->id));
    lines.push_back(describeSoil(slot));
    lines.push_back(plantBlurbLine(*crop));

    const CropState condition = cropStateOf(state, index, now);
    // As in fillPlantCell, the shoo is tested before pestsActive. Both branches return early, so a
    // ripe plot with pests gets neither the harvest line nor the tags.
    if (condition.shooing) {
        lines.push_back(m("plot_pest"));
        lines.push_back(m("plot_shoo", {{"left", shooLeft(slot, now)}}));
        return;
    }
    if (condition.pestsActive) {
        lines.push_back(m("plot_pest"));
        lines.push_back(m("plot_click_spray"));
        lines.push_back(m("plot_click_shoo"));
        return;
    }
    if (condition.ready) {
        lines.push_back(m("plot_ready"));
        lines.push_back(m("plot_click_harvest"));
    } else {
        // Rounding down keeps a growing crop from reading 100 percent: a progress of 0.999 gives
        // 99.
        const auto pct = static_cast<std::int64_t>(std::floor(condition.progress * 100.0));
        lines.push_back(m("plot_growing", {{"pct", pct}, {"left", growLeft(state, index, now)}}));
        lines.push_back(m("plot_click_water"));
    }
    lines.push_back(cropTagsLine(state, index));
}

} // namespace

MoodPip moodPip(std::string_view mood)
{
    if (mood == "blessed") return {.fill = "#F2CC60", .opacity = 0.9, .ring = true};
    if (mood == "fresh") return {.fill = "#7EE787", .opacity = 0.55};
    if (mood == "tired") return {.fill = "#E3B341", .opacity = 0.8};
    if (mood == "exhausted") return {.fill = "#FF7B72", .opacity = 0.88};
    // A mood that matches none of the four still gets a pip, so no empty plot is left without one.
    return {.fill = "#484F58", .opacity = 0.65};
}

// Choosing works as a toggle: asking for the id that is already selected returns a step that
// clears it, and another id replaces the selection. Each case pairs the SelectSeed step with a dim
// log line, so the player sees what changed.
PanelAction selectSeedAction(const GameState& state, const std::string& id,
                             const std::optional<std::string>& selectedSeed)
{
    const GameMessages& m = L10n::m();
    if (selectedSeed == id) {
        return {{panel_step::SelectSeed{std::nullopt}, panel_step::Log{m("ui_seed_cleared"), "dim"}}};
    }
    std::string line;
    if (id == kBeehiveId) {
        line = m("ui_ready_to_place_hive", {{"emoji", hiveEmoji()}, {"name", itemName(kBeehiveId)}});
    } else if (stockCount(state, id) < 1) {
        // Empty stock changes only the log line; the step returned below still selects the id.
        line = m("ui_seed_empty", {{"emoji", cropEmoji(id)}, {"id", id}});
    } else {
        line = m("ui_ready_to_plant", {{"emoji", cropEmoji(id)}, {"name", plantName(id)}});
    }
    return {{panel_step::SelectSeed{id}, panel_step::Log{std::move(line), "dim"}}};
}

std::string plotTip(const GameState& state, std::int64_t index, std::int64_t now,
                    const std::optional<std::string>& selectedSeed)
{
    // The check comes before state.slots is read. With 9 plots, -1 and 9 give an empty text and 8
    // is the last index accepted.
    if (index < 0 || index >= static_cast<std::int64_t>(state.slots.size())) return {};
    const PlotSlot& slot = state.slots[static_cast<std::size_t>(index)];
    std::vector<std::string> lines{L10n::m()("plot_slot", {{"n", index + 1}})};
    switch (slot.type) {
    case SlotType::empty: appendEmptyTip(lines, state, slot, selectedSeed); break;
    case SlotType::obstacle: appendObstacleTip(lines, state, slot); break;
    case SlotType::plant: appendPlantTip(lines, state, index, now); break;
    }
    return joined(lines, "\n");
}

// The one-line counterpart of plotTip, joined with commas and without the click hints. It takes no
// selected seed, so an empty plot is described the same way whatever is chosen.
std::string plotName(const GameState& state, std::int64_t index, std::int64_t now)
{
    if (index < 0 || index >= static_cast<std::int64_t>(state.slots.size())) return {};
    const GameMessages& m = L10n::m();
    const PlotSlot& slot = state.slots[static_cast<std::size_t>(index)];
    std::vector<std::string> parts{m("plot_slot", {{"n", index + 1}})};
    if (slot.type == SlotType::empty) {
        parts.push_back(m("plot_said_empty", {{"soil", soilName(getSoil(slot).id)}, {"mood", moodName(getMood(slot).id)}}));
    } else if (slot.type == SlotType::obstacle) {
        const ObstacleDef* obstacle = getObstacle(slot);
        parts.push_back(obstacleName(obstacle->id));
        parts.push_back(isHiveObstacle(slot) ? m("plot_said_blast") : m("plot_said_dig", {{"cost", obstacle->clearCost}}));
    } else if (const PlantDef* crop = plants().find(slot.plantId.value_or("")); crop == nullptr) {
        parts.push_back(m("plot_unknown_plant"));
    } else {
        parts.push_back(plantName(crop->id));
        const CropState condition = cropStateOf(state, index, now);
        // Keeps the order used in appendPlantTip: shooing, pests, ripe, growing. Changing it in
        // one place would make the tip and this text report different conditions for the same
        // plot.
        if (condition.shooing) {
            parts.push_back(m("plot_said_shooing", {{"left", shooLeft(slot, now)}}));
        } else if (condition.pestsActive) {
            parts.push_back(m("plot_said_pests"));
        } else if (condition.ready) {
            parts.push_back(m("plot_said_ready"));
        } else {
            parts.push_back(m("plot_said_growing",
                              {{"left", growLeft(state, index, now)}, {"n", slot.waters}, {"max", kMaxWaters}}));
        }
    }
    return joined(parts, ", ");
}

// Builds a complete snapshot on each call. One `now` goes to every cell, so all plots are judged
// at the same moment and their countdowns agree.
GardenPanel buildGardenPanel(const GameState& state, const std::optional<std::string>& selectedSeed,
                             std::int64_t now)
{
    GardenPanel panel{.stockHeader = L10n::m()("ui_stock")};
    const std::vector<std::string> ids = stockIds(state);
    // The hint to buy plants appears only when there is neither a crop nor a hive to list.
    if (ids.empty()) panel.emptyStock = L10n::m()("ui_buy_plants");
    for (const std::string& id : ids) {
        if (id == kBeehiveId) {
            panel.seeds.push_back(hiveButton(state, selectedSeed));
        } else if (const PlantDef* crop = plants().find(id)) {
            // An id missing from the crop table gets no button, because cropButton needs its
            // PlantDef.
            panel.seeds.push_back(cropButton(state, *crop, selectedSeed));
        }
    }
    panel.rows = gridRowsFor(state);
    panel.extraRow = extraRowOwned(state);
    const auto plotCount = static_cast<std::int64_t>(state.slots.size());
    // An empty id counts as no choice, just like an absent one.
    const bool seedChosen = !selectedSeed.value_or("").empty();
    for (std::int64_t index = 0; index < plotCount; ++index) {
        PlotCell cell = plotCell(state, index, now);
        // Worked out here because plotCell is not given the selection. While nothing is chosen it
        // is true for every empty plot, and obstacles and plants never get it.
        cell.wantsSeed = cell.kind == SlotType::empty && !seedChosen;
        panel.plots.push_back(std::move(cell));
    }
    return panel;
}

} // namespace qm
