#include "state/json_reading.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "state/json_object.h"

namespace qm {

namespace {

using nlohmann::ordered_json;
using Members = ordered_json::object_t;

// The member in place `at`: ordered_json's own [] takes only keys.
Members::value_type& memberAt(Members& members, std::size_t at)
{
    return *std::next(members.begin(), static_cast<std::ptrdiff_t>(at));
}

// A repeated key keeps its first place and takes its last value, as the
// library's own reading does. Sorting the keys by their hashes brings the
// repeats of a key together; for a big bag that costs far less than looking
// every key up in a hash table as it is read.
void mergeRepeatedKeys(Members& members)
{
    if (members.size() < 2) return;
    struct Key {
        std::size_t hash;
        std::size_t at;
    };
    std::vector<Key> keys;
    keys.reserve(members.size());
    for (std::size_t at = 0; at < members.size(); ++at) {
        keys.push_back({std::hash<std::string_view>{}(memberAt(members, at).first), at});
    }
    const auto name = [&members](const Key& key) -> const std::string& { return memberAt(members, key.at).first; };
    std::sort(keys.begin(), keys.end(), [&name](const Key& a, const Key& b) {
        if (a.hash != b.hash) return a.hash < b.hash;
        if (const int order = name(a).compare(name(b)); order != 0) return order < 0;
        return a.at < b.at;
    });

    std::vector<bool> repeats;
    for (auto first = keys.begin(); first != keys.end();) {
        auto last = std::next(first);
        while (last != keys.end() && last->hash == first->hash && name(*last) == name(*first)) ++last;
        if (std::distance(first, last) > 1) {
            if (repeats.empty()) repeats.assign(members.size(), false);
            memberAt(members, first->at).second = std::move(memberAt(members, std::prev(last)->at).second);
            for (auto repeat = std::next(first); repeat != last; ++repeat) repeats[repeat->at] = true;
        }
        first = last;
    }
    if (repeats.empty()) return;
    Members kept;
    kept.reserve(members.size());
    for (std::size_t at = 0; at < members.size(); ++at) {
        if (!repeats[at]) kept.emplace_back(memberAt(members, at).first, std::move(memberAt(members, at).second));
    }
    members = std::move(kept);
}

// Builds the document from the parser's events, each key appended as it comes
// and repeats merged when their object closes. Opening a container past the
// depth limit stops the parse, so nothing deep is ever built; the parser
// itself keeps its nesting on a list, not on the stack.
class DocumentBuilder final : public ordered_json::json_sax_t {
public:
    bool null() override { return put(nullptr); }
    bool boolean(bool value) override { return put(value); }
    bool number_integer(number_integer_t value) override { return put(value); }
    bool number_unsigned(number_unsigned_t value) override { return put(value); }
    bool number_float(number_float_t value, const string_t& /*text*/) override { return put(value); }
    bool string(string_t& value) override { return put(std::move(value)); }
    bool binary(binary_t& value) override { return put(ordered_json::binary(std::move(value))); }
    bool start_object(std::size_t /*elements*/) override { return open(ordered_json::object()); }
    bool key(string_t& key) override
    {
        appendNewMember(*m_open.back(), std::move(key), nullptr);
        return true;
    }
    bool end_object() override
    {
        mergeRepeatedKeys(m_open.back()->get_ref<Members&>());
        return close();
    }
    bool start_array(std::size_t /*elements*/) override { return open(ordered_json::array()); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/,
                     const nlohmann::detail::exception& /*error*/) override
    {
        return false;
    }

    [[nodiscard]] ordered_json take() { return std::move(m_root); }

private:
    // Where a value read now belongs: the root, the end of the open array, or
    // the open object's last member, whose key came just before it.
    ordered_json& place(ordered_json value)
    {
        if (m_open.empty()) return m_root = std::move(value);
        ordered_json& parent = *m_open.back();
        if (parent.is_array()) return parent.get_ref<ordered_json::array_t&>().emplace_back(std::move(value));
        return parent.get_ref<Members&>().back().second = std::move(value);
    }
    bool put(ordered_json value)
    {
        place(std::move(value));
        return true;
    }
    bool open(ordered_json container)
    {
        if (m_open.size() >= static_cast<std::size_t>(kMaxJsonDepth)) return false;
        // Only the innermost container grows, so the outer ones stay where they are.
        m_open.push_back(&place(std::move(container)));
        return true;
    }
    bool close()
    {
        m_open.pop_back();
        return true;
    }

    ordered_json m_root{};
    std::vector<ordered_json*> m_open{};
};

} // namespace

std::optional<ordered_json> parseJsonWithinDepth(std::string_view text)
{
    DocumentBuilder builder;
    if (!ordered_json::sax_parse(text, &builder)) return std::nullopt;
    return builder.take();
}

} // namespace qm
