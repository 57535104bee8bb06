#pragma once

#include "model/game_state.h"
#include "panels/panel_action.h"
#include "panels/panel_blocks.h"
#include "platform/random.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qm {

// The burner colours: a burned dish, a good dish, a dish still on the fire.
namespace burner_colour {
inline constexpr const char* kBurned = "#FF7B72";
inline constexpr const char* kSuccess = "#7EE787";
inline constexpr const char* kCooking = "#F2CC60";
} // namespace burner_colour

// The customer card borders: order ready, patience running out, still waiting.
namespace customer_colour {
inline constexpr const char* kReady = "#7EE787";
inline constexpr const char* kImpatient = "#FF7B72";
inline constexpr const char* kWaiting = "#8B949E";
inline constexpr double kReadyOpacity = 0.4;
inline constexpr double kImpatientOpacity = 0.4;
inline constexpr double kWaitingOpacity = 64.0 / 255.0;
} // namespace customer_colour

// Below this share of patience a waiting customer's card turns red.
inline constexpr double kCustomerLowPatience = 0.28;

// One burner on the cook tab. An idle burner has only its number and status.
struct BurnerRow {
    // 0-based; the panel shows and claims it as index + 1.
    std::int64_t index{0};
    // "🔥 " and the burner's number.
    std::string title{};
    bool idle{true};
    // The dish: its emoji ("?" for a dish the kitchen does not know) and name (then its raw id).
    std::string emoji{};
    std::string name{};
    // The timer has run out; only then are burned or success set and the row clickable.
    bool done{false};
    bool burned{false};
    bool success{false};
    // Share of the cooking time gone, 0..1.
    double progress{0.0};
    // Red burned, green good, yellow cooking; empty for an idle burner.
    std::string accentColour{};
    // Idle, burned, ready, or the time left on the fire.
    std::string status{};
    // "claim n" once done.
    PanelAction click{};

    bool operator==(const BurnerRow&) const = default;
};

// One customer waiting at the counter.
struct CustomerCard {
    // The customer's id from the save, so a card keeps its place while others leave.
    std::string id{};
    std::string face{};
    std::string name{};
    // The dish wanted: its emoji ("?" for an unknown dish), its name (then the raw id) and
    // " ×qty" for 2 or more, else nothing. Apart, so a long name is shortened and never the count.
    std::string dishEmoji{};
    std::string dish{};
    std::string quantity{};
    // "+pay$".
    std::string pay{};
    // The pantry holds the whole order.
    bool ready{false};
    // Share of patience left, 0..1.
    double patience{0.0};
    // Green when ready, else red when patience runs low, else a faint grey.
    std::string borderColour{};
    double borderOpacity{0.0};
    // The right-hand line: ready, or stock held against the order, then the time left. Cut
    // where the time starts, so the words give way on a narrow card and the time stays whole.
    std::string statusWords{};
    std::string statusTime{};
    // "serve k" — also when the order is not ready; the command answers then.
    PanelAction click{};

    // The order and the right-hand line as one text each, for screen readers and the terminal.
    [[nodiscard]] std::string wanted() const { return dish + quantity; }
    [[nodiscard]] std::string status() const { return statusWords + statusTime; }

    bool operator==(const CustomerCard&) const = default;
};

// A finished dish in the pantry, shown as a chip under the counter.
struct PantryChip {
    std::string recipeId{};
    std::string emoji{};
    // " ×count".
    std::string count{};
    // A waiting customer wants this dish: the chip is highlighted.
    bool wanted{false};

    bool operator==(const PantryChip&) const = default;
};

// The cook tab: the burners, then the dishes that can be started.
struct KitchenCookView {
    PanelSection burnersSection{};
    std::vector<BurnerRow> burners{};
    PanelEmpty hint{};
    PanelSection recipesSection{};
    std::vector<PanelRow> recipes{};

    bool operator==(const KitchenCookView&) const = default;
};

// The counter tab: the customers, the counter's status, the finished dishes.
struct KitchenCounterView {
    std::vector<CustomerCard> customers{};
    // The quiet-bell line, present exactly when nobody waits.
    std::optional<std::string> emptyStage{};
    PanelEmpty status{};
    PanelSection readySection{};
    std::vector<PantryChip> pantry{};
    // Present exactly when the pantry holds no dish.
    std::optional<PanelEmpty> pantryEmpty{};

    bool operator==(const KitchenCounterView&) const = default;
};

// The kitchen panel: cook/counter sub-tabs over the current tab.
struct KitchenPanel {
    PanelSubtabs subtabs{};
    std::variant<KitchenCookView, KitchenCounterView> view{};

    bool operator==(const KitchenPanel&) const = default;
};

// Builds the kitchen panel for the sub-tab `kitchenMode` ("counter", anything else is the cook tab).
// The cook tab first brings the burners up to date and settles every dish whose timer ran out
// (drawing from `random`); the counter tab brings the kitchen up to date. Both change `state`.
[[nodiscard]] KitchenPanel buildKitchenPanel(GameState& state, std::string_view kitchenMode, std::int64_t now,
                                             Random& random);

} // namespace qm
