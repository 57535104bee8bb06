// Throws arbitrary bytes at the save reader: whatever a damaged or hand-edited
// save file holds, loading must neither crash nor throw, and the game it reads
// must write back out and read back as the same game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include <nlohmann/json.hpp>

#include "fuzz_game.h"
#include "state/game_state_json.h"
#include "state/json_reading.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Read as the game reads a save: nothing nested past the depth limit.
    const std::optional<nlohmann::ordered_json> parsed =
        qm::parseJsonWithinDepth({reinterpret_cast<const char*>(data), size});
    if (!parsed || !parsed->is_object()) {
        return 0;
    }
    const nlohmann::ordered_json& doc = *parsed;
    qm::fuzz::ReplayableRandom random;
    const auto state = qm::parseState(doc, qm::fuzz::kFuzzNow, random);
    if (state) {
        const auto text = qm::serializeGameState(*state).dump(2, ' ', false,
                                                               nlohmann::ordered_json::error_handler_t::replace);
        // What the game writes, it must read back as the very same game.
        const auto again = nlohmann::ordered_json::parse(text, nullptr, false);
        const auto reread = again.is_object() ? qm::parseState(again, qm::fuzz::kFuzzNow, random) : std::nullopt;
        if (!reread || !(*reread == *state)) {
            qm::fuzz::broken("a game read back as another");
        }
    }
    return 0;
}
