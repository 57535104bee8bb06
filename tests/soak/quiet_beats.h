#pragma once

#include <nlohmann/json.hpp>

namespace qm::soak {

// A game document split in two: the values a beat of the world changes when
// it has nothing to tell (the kitchen's last beat, the last pest check, a
// weather spell renewed with the same weather — its start, its end, the
// forecast — and the counter's next arrival when nobody came), and the rest.
// The game saves after changes the player is told of, so the save lags the
// live game in the quiet values until the next save, and a restart takes
// them from the save; the rest must come back as it was played.
struct QuietSplit {
    nlohmann::ordered_json told{};
    // Keyed by where each value sits ("weather/since").
    nlohmann::ordered_json quiet = nlohmann::ordered_json::object();
};

[[nodiscard]] QuietSplit splitQuietBeats(nlohmann::ordered_json document);

} // namespace qm::soak
