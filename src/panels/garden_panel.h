#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/game_state.h"
#include "panels/panel_action.h"

namespace qm {

// One button of the stock rail: a crop held in stock, or the hive from the tools.
struct SeedButton {
    std::string id{};
    std::string emoji{};
    std::string name{};
    std::int64_t qty{0};
    bool selected{false};
    bool isHive{false};
    // Header, blurb and how-to line, one per line.
    std::string tip{};
    PanelAction click{};

    bool operator==(const SeedButton&) const = default;
};

// The dot that shows the mood of a resting plot's soil.
struct MoodPip {
    std::string fill{};
    double opacity{1.0};
    // A thin ring of the fill colour at half opacity around the dot (blessed soil).
    bool ring{false};

    bool operator==(const MoodPip&) const = default;
};

// The pip for a mood word; a word the garden does not know shows grey.
[[nodiscard]] MoodPip moodPip(std::string_view mood);

// How a plot's box is filled: the soil's slanted gradient, the obstacle's
// two-tone planks (fillTop / fillBottom alternate), or flat while pests feed.
enum class PlotFill { soil, planks, pests };

// The glow around a plot whose soil mood is worth a glance.
enum class MoodGlow { none, blessed, exhausted };

// The colours of a plot's box; they tell soil, obstacle, readiness, pests and mood.
struct PlotDecoration {
    std::string border{};
    double borderOpacity{1.0};
    PlotFill fill{PlotFill::soil};
    std::string fillTop{};
    std::string fillBottom{};
    MoodGlow glow{MoodGlow::none};

    bool operator==(const PlotDecoration&) const = default;
};

// The growth bar under a crop.
struct PlotBar {
    // 0..1.
    double progress{0.0};
    std::string colour{};

    bool operator==(const PlotBar&) const = default;
};

// One plot of the grid, as drawn and as clicked.
struct PlotCell {
    std::int64_t index{0};
    // The plot number the player types: index + 1.
    std::string number{};
    std::string numberColour{};
    SlotType kind{SlotType::empty};
    // The obstacle, the crop ("?" for an unknown one) or "🐛" while pests feed;
    // empty on an empty plot, which shows its resting marker instead.
    std::string emoji{};
    // Pests are being shooed by hand: a small hand sits over the emoji.
    bool shooing{false};
    // Plant plots only.
    std::optional<PlotBar> bar{};
    // The short line under the emoji; empty when there is none.
    std::string meta{};
    // The emoji tags that end the meta of a growing plot ("✦🤝🐝"), also given
    // apart: they stay while the time before them ticks.
    std::string metaTags{};
    std::string metaColour{};
    PlotDecoration decoration{};
    // Empty plots only: the soil drawn faintly behind the plot, and its mood.
    std::string soilEmoji{};
    std::optional<MoodPip> pip{};
    PanelAction click{};
    // An empty plot while no seed is chosen: a click plants nothing, so the
    // screen points the player at the stock instead.
    bool wantsSeed{false};
    // What a screen reader says for the plot (plotName); the screen writes it
    // in only while one listens.
    std::string spoken{};

    bool operator==(const PlotCell&) const = default;
};

// What the garden panel shows: the stock rail beside the plot grid.
struct GardenPanel {
    std::string stockHeader{};
    std::vector<SeedButton> seeds{};
    // Shown in the rail instead of buttons when there is nothing to plant or place.
    std::optional<std::string> emptyStock{};
    // Rows of 8 plots.
    std::int64_t rows{0};
    // With the fourth row the grid sits at the top, lined up with the first seed button.
    bool extraRow{false};
    std::vector<PlotCell> plots{};

    bool operator==(const GardenPanel&) const = default;
};

[[nodiscard]] GardenPanel buildGardenPanel(const GameState& state, const std::optional<std::string>& selectedSeed,
                                           std::int64_t now);

// What a click on the seed button `id` does: a second click on the selected seed
// clears the selection, any other selects it; either way a dim line says so.
[[nodiscard]] PanelAction selectSeedAction(const GameState& state, const std::string& id,
                                           const std::optional<std::string>& selectedSeed);

// The hover text of one plot, one line per fact; empty for an index outside the field.
// Not part of the panel: a screen asks for it only for the plot under the pointer.
[[nodiscard]] std::string plotTip(const GameState& state, std::int64_t index, std::int64_t now,
                                  const std::optional<std::string>& selectedSeed);

// What a screen reader says for one plot, what a player needs first: its
// number, what is on it and how it stands ("slot 7, Carrot, ready"); the
// crop's emoji gives way to its name. Empty for an index outside the field.
[[nodiscard]] std::string plotName(const GameState& state, std::int64_t index, std::int64_t now);

} // namespace qm
