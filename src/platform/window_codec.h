#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// The one channel between the game and the program that owns its window.
inline constexpr std::string_view kWindowChannel = "quillmoss/window";

using WindowBytes = std::vector<std::uint8_t>;

class WindowValue;
using WindowMap = std::map<std::string, WindowValue, std::less<>>;

// A value the window channel carries: null, a flag, a whole number, UTF-8
// text, or a map from text to values.
class WindowValue {
public:
    WindowValue() = default;
    WindowValue(std::nullptr_t) {}
    WindowValue(bool flag) : m_kind{Kind::flag}, m_number{flag ? 1 : 0} {}
    WindowValue(std::int64_t number) : m_kind{Kind::number}, m_number{number} {}
    WindowValue(int number) : m_kind{Kind::number}, m_number{number} {}
    WindowValue(std::string text) : m_kind{Kind::text}, m_text{std::move(text)} {}
    WindowValue(const char* text) : m_kind{Kind::text}, m_text{text} {}
    WindowValue(WindowMap map);

    [[nodiscard]] bool isNull() const { return m_kind == Kind::null; }
    // Each accessor answers null unless the value is of its type.
    [[nodiscard]] std::optional<bool> flag() const;
    [[nodiscard]] std::optional<std::int64_t> number() const;
    [[nodiscard]] const std::string* text() const { return m_kind == Kind::text ? &m_text : nullptr; }
    [[nodiscard]] const WindowMap* map() const;

    bool operator==(const WindowValue& other) const;

private:
    // A tag and plain members rather than std::variant: g++ 12 warns falsely
    // about moving a variant that holds a map of itself.
    enum class Kind { null, flag, number, text, map };

    Kind m_kind{Kind::null};
    std::int64_t m_number{0};
    std::string m_text{};
    std::shared_ptr<const WindowMap> m_map{};
};

// A request to the window: a method name and its arguments (null when there are none).
struct WindowCall {
    std::string method;
    WindowValue args{};

    bool operator==(const WindowCall&) const = default;
};

enum class WindowReplyKind { success, error, notImplemented };

// The window's answer: success with a result, an error with a code, a message
// and details, or "no such method".
struct WindowReply {
    WindowReplyKind kind{WindowReplyKind::notImplemented};
    WindowValue result{};
    std::string code{};
    std::string message{};
    WindowValue details{};

    [[nodiscard]] static WindowReply success(WindowValue result = {});
    [[nodiscard]] static WindowReply error(std::string code, std::string message, WindowValue details = {});
    [[nodiscard]] static WindowReply notImplemented();

    bool operator==(const WindowReply&) const = default;
};

// Maps deeper than this are refused, so hostile bytes cannot recurse without end.
inline constexpr int kWindowMaxDepth = 32;

[[nodiscard]] WindowBytes encodeValue(const WindowValue& value);
[[nodiscard]] WindowBytes encodeCall(const WindowCall& call);
// The not-implemented reply is no bytes at all.
[[nodiscard]] WindowBytes encodeReply(const WindowReply& reply);

// Each decoder refuses truncated, malformed, non-UTF-8, too deep or trailing
// bytes with nothing; none of them throws.
[[nodiscard]] std::optional<WindowValue> decodeValue(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::optional<WindowCall> decodeCall(std::span<const std::uint8_t> bytes);
[[nodiscard]] std::optional<WindowReply> decodeReply(std::span<const std::uint8_t> bytes);

} // namespace qm
