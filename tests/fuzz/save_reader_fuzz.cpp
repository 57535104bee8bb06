// Throws arbitrary bytes at the save reader: whatever a damaged or hand-edited
// save file holds, loading must neither crash nor throw, and the game it reads
// must write back out and read back as the same game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>

#include <nlohmann/json.hpp>

#include "platform/random.h"
#include "state/game_state_json.h"
#include "state/json_reading.h"

namespace {

// The same draws for every input, so a crash replays exactly.
class ReplayableRandom final : public qm::Random {
public:
    [[nodiscard]] double nextDouble() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }
    [[nodiscard]] std::int64_t nextInt(std::int64_t n) override
    {
        return n < 1 ? 0 : std::uniform_int_distribution<std::int64_t>(0, n - 1)(m_engine);
    }

private:
    std::mt19937_64 m_engine{20240611};
};

constexpr std::int64_t fuzzNow = 1'700'000'000'000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Read as the game reads a save: nothing nested past the depth limit.
    const std::optional<nlohmann::ordered_json> parsed =
        qm::parseJsonWithinDepth({reinterpret_cast<const char*>(data), size});
    if (!parsed || !parsed->is_object()) {
        return 0;
    }
    const nlohmann::ordered_json& doc = *parsed;
    ReplayableRandom random;
    const auto state = qm::parseState(doc, fuzzNow, random);
    if (state) {
        const auto text = qm::serializeGameState(*state).dump(2, ' ', false,
                                                               nlohmann::ordered_json::error_handler_t::replace);
        // What the game writes, it must read back as the very same game.
        const auto again = nlohmann::ordered_json::parse(text, nullptr, false);
        const auto reread = again.is_object() ? qm::parseState(again, fuzzNow, random) : std::nullopt;
        if (!reread || !(*reread == *state)) {
            std::abort();
        }
    }
    return 0;
}
