#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace qm {

// Adds a member at the end of `object` without first looking for its key. The
// library's own insertion walks every member in search of the key, which makes
// writing or reading a big bag quadratic; the caller answers for the key
// being new.
void appendNewMember(nlohmann::ordered_json& object, std::string key, nlohmann::ordered_json value);

} // namespace qm
