/*
 * Moves the values at a fixed list of JSON paths out of a game document, so that callers can
 * compare them apart from the rest.
 */
#include "quiet_beats.h"

#include <array>
#include <string>
#include <utility>

namespace qm::soak {

namespace {

constexpr auto kQuietPaths = std::to_array<const char*>(
    {"/lastActiveAt", "/lastPestCheck", "/weather/since", "/weather/nextAt", "/weather/forecast", "/kitchen/counter/nextAt"});

} // namespace

QuietSplit splitQuietBeats(nlohmann::ordered_json document)
{
    QuietSplit split;
    for (const char* path : kQuietPaths) {
        const nlohmann::ordered_json::json_pointer where{path};
        // A missing path is left out of the quiet part too, so its absence still shows in a
        // comparison.
        if (!document.contains(where)) continue;
        split.quiet[path] = document.at(where);
        document.at(where.parent_pointer()).erase(where.back());
    }
    split.told = std::move(document);
    return split;
}

} // namespace qm::soak
