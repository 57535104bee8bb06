/*
 * Stores the named facts an action returns and builds the success and failure results around them.
 * The entries are a small list searched from the front, and the typed getters go through find,
 * giving the caller's fallback when the key is absent or holds another type. set keeps each key
 * unique, which is why find can stop at the first match.
 */
#include "model/results.h"

namespace qm {

void ResultData::set(std::string_view key, Value value)
{
    for (auto& [k, v] : m_entries) {
        if (k == key) {
            // Overwriting in place keeps the key's first position: setting a, b, then a again
            // leaves the order a, b.
            v = std::move(value);
            return;
        }
    }
    m_entries.emplace_back(std::string{key}, std::move(value));
}

// The pointer leads into m_entries, so a later set that adds a key may leave it dangling.
const ResultData::Value* ResultData::find(std::string_view key) const
{
    for (const auto& [k, v] : m_entries) {
        if (k == key) return &v;
    }
    return nullptr;
}

std::int64_t ResultData::intOr(std::string_view key, std::int64_t fallback) const
{
    const Value* v = find(key);
    if (v == nullptr) return fallback;
    if (const auto* i = std::get_if<std::int64_t>(v)) return *i;
    return fallback;
}

bool ResultData::boolOr(std::string_view key, bool fallback) const
{
    const Value* v = find(key);
    if (v == nullptr) return fallback;
    if (const auto* b = std::get_if<bool>(v)) return *b;
    return fallback;
}

std::string ResultData::textOr(std::string_view key, std::string_view fallback) const
{
    const Value* v = find(key);
    if (v == nullptr) return std::string{fallback};
    if (const auto* s = std::get_if<std::string>(v)) return *s;
    return std::string{fallback};
}

ActionResult ActionResult::success(std::string message, ResultData data)
{
    ActionResult r;
    r.ok = true;
    r.message = std::move(message);
    r.data = std::move(data);
    return r;
}

ActionResult ActionResult::failure(std::string error)
{
    ActionResult r;
    r.ok = false;
    r.error = std::move(error);
    return r;
}

} // namespace qm
