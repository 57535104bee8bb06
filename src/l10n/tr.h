#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

// A placeholder value: a text, a whole number (printed in decimal) or null
// (printed as nothing).
class MsgValue {
public:
    MsgValue(std::nullptr_t) {}
    MsgValue(const char* text) : m_text{text != nullptr ? text : ""} {}
    MsgValue(std::string_view text) : m_text{text} {}
    MsgValue(std::string text) : m_text{std::move(text)} {}
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    MsgValue(T number) : m_text{std::to_string(number)}
    {
    }

    [[nodiscard]] const std::string& text() const { return m_text; }

private:
    std::string m_text{};
};

// Placeholder values in the order they are substituted.
using MsgArgs = std::vector<std::pair<std::string, MsgValue>>;

// Replaces every "{key}" with its value, entry after entry in order, each on
// the result of the one before; placeholders without an entry stay as written.
[[nodiscard]] std::string tr(std::string_view templateText, const MsgArgs& args);

} // namespace qm
