/*
 * Appends straight to the member list behind an ordered_json object; `object` must already hold an
 * object, or get_ref throws.
 */
#include "state/json_object.h"

#include <utility>

namespace qm {

void appendNewMember(nlohmann::ordered_json& object, std::string key, nlohmann::ordered_json value)
{
    object.get_ref<nlohmann::ordered_json::object_t&>().emplace_back(std::move(key), std::move(value));
}

} // namespace qm
