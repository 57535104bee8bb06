#include "state/json_reading.h"

namespace qm {

std::optional<nlohmann::ordered_json> parseJsonWithinDepth(std::string_view text)
{
    using Json = nlohmann::ordered_json;
    bool tooDeep = false;
    // The parser itself does not recurse; a container past the limit is
    // dropped as it opens, so nothing deep is ever built.
    const Json::parser_callback_t limitDepth = [&tooDeep](int depth, Json::parse_event_t event, Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kMaxJsonDepth) tooDeep = true;
        return !tooDeep;
    };
    Json parsed = Json::parse(text, limitDepth, false);
    if (tooDeep || parsed.is_discarded()) return std::nullopt;
    return parsed;
}

} // namespace qm
