/*
 * Turns window values, calls and replies into tagged bytes and back. Encoding appends to one
 * buffer, with putValue calling itself for the entries of a map; decoding moves a Reader over the
 * bytes in the same order, and decodeWhole refuses whatever leaves bytes over. The two sides must
 * change together: a tag, a width or a field order altered in one makes the other refuse or
 * misread messages. Map keys are written in sorted order and accepted only in that order, so equal
 * values have the same bytes.
 */
#include "platform/window_codec.h"

#include "l10n/utf8.h"

#include <bit>
#include <new>

namespace qm {

namespace {

// One byte tags every value; whole numbers are 8 bytes and lengths 4 bytes,
// both little-endian.
enum class Tag : std::uint8_t { null = 0, falseFlag = 1, trueFlag = 2, number = 3, text = 4, map = 5 };

// The first byte of a reply that has one.
enum class ReplyTag : std::uint8_t { success = 0, error = 1 };

// Writes the lowest byte first: 300 in 4 bytes becomes 44, 1, 0, 0.
void putUnsigned(WindowBytes& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// The length counts bytes, not characters, and no tag is written here, as map keys go out without
// one.
void putText(WindowBytes& out, std::string_view text)
{
    putUnsigned(out, text.size(), 4);
    out.insert(out.end(), text.begin(), text.end());
}

void putValue(WindowBytes& out, const WindowValue& value)
{
    // Tests whether a flag is there, not whether it is true, so a false flag is written as a flag
    // too.
    if (const std::optional<bool> flag = value.flag()) {
        out.push_back(static_cast<std::uint8_t>(*flag ? Tag::trueFlag : Tag::falseFlag));
    } else if (const std::optional<std::int64_t> number = value.number()) {
        out.push_back(static_cast<std::uint8_t>(Tag::number));
        // The bit pattern is kept, so -1 goes out as eight bytes of 255.
        putUnsigned(out, std::bit_cast<std::uint64_t>(*number), 8);
    } else if (const std::string* text = value.text()) {
        out.push_back(static_cast<std::uint8_t>(Tag::text));
        putText(out, *text);
    } else if (const WindowMap* map = value.map()) {
        out.push_back(static_cast<std::uint8_t>(Tag::map));
        putUnsigned(out, map->size(), 4);
        // The map iterates in ascending key order, which the decoder insists on.
        for (const auto& [key, entry] : *map) {
            putText(out, key);
            putValue(out, entry);
        }
    } else {
        out.push_back(static_cast<std::uint8_t>(Tag::null));
    }
}

// Reads values off the front of the bytes; any shortfall or oddity leaves it failed.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes{bytes} {}

    [[nodiscard]] bool atEnd() const { return m_pos == m_bytes.size(); }
    [[nodiscard]] std::size_t remaining() const { return m_bytes.size() - m_pos; }

    [[nodiscard]] std::optional<std::uint64_t> unsignedOf(int bytes)
    {
        if (remaining() < static_cast<std::size_t>(bytes)) return std::nullopt;
        std::uint64_t value = 0;
        // Widened to 64 bits before the shift, as a byte promoted to int could not be shifted by
        // up to 56.
        for (int i = 0; i < bytes; ++i) value |= std::uint64_t{m_bytes[m_pos++]} << (8 * i);
        return value;
    }

    [[nodiscard]] std::optional<std::string> text()
    {
        const std::optional<std::uint64_t> size = unsignedOf(4);
        // The length is checked against what is left before anything is allocated.
        if (!size || *size > remaining()) return std::nullopt;
        std::string out{reinterpret_cast<const char*>(m_bytes.data() + m_pos), static_cast<std::size_t>(*size)};
        m_pos += static_cast<std::size_t>(*size);
        // Well-formed UTF-8 only: no overlong forms, no surrogates, nothing past U+10FFFF.
        if (!isUtf8(out)) return std::nullopt;
        return out;
    }

    // Reads one tag and then what it announces; depth counts the maps around this value. A tag of
    // 6 or more matches no case and is refused by the return after the switch.
    [[nodiscard]] std::optional<WindowValue> value(int depth)
    {
        const std::optional<std::uint64_t> tag = unsignedOf(1);
        if (!tag) return std::nullopt;
        switch (static_cast<Tag>(*tag)) {
        case Tag::null: return WindowValue{};
        case Tag::falseFlag: return WindowValue{false};
        case Tag::trueFlag: return WindowValue{true};
        case Tag::number: {
            const std::optional<std::uint64_t> bits = unsignedOf(8);
            if (!bits) return std::nullopt;
            return WindowValue{std::bit_cast<std::int64_t>(*bits)};
        }
        case Tag::text: {
            std::optional<std::string> text = this->text();
            if (!text) return std::nullopt;
            return WindowValue{std::move(*text)};
        }
        case Tag::map: return map(depth);
        }
        return std::nullopt;
    }

private:
    [[nodiscard]] std::optional<WindowValue> map(int depth)
    {
        // The outermost map is read at depth 0, so 32 nested maps pass and a 33rd is refused.
        if (depth >= kWindowMaxDepth) return std::nullopt;
        // With 14 bytes left, 14 / 5 allows 2 entries, so a count of 3 is refused before the loop
        // starts.
        const std::optional<std::uint64_t> count = unsignedOf(4);
        // Every entry takes at least a key length and a tag.
        if (!count || *count > remaining() / 5) return std::nullopt;
        WindowMap out;
        for (std::uint64_t i = 0; i < *count; ++i) {
            std::optional<std::string> key = text();
            if (!key) return std::nullopt;
            std::optional<WindowValue> entry = value(depth + 1);
            if (!entry) return std::nullopt;
            // Keys come in the order the encoder writes them, each once: any other
            // order would be a second spelling of the same message.
            if (!out.empty() && !(out.rbegin()->first < *key)) return std::nullopt;
            out.emplace_hint(out.end(), std::move(*key), std::move(*entry));
        }
        return WindowValue{std::move(out)};
    }

    std::span<const std::uint8_t> m_bytes;
    // Never beyond m_bytes.size(): each read checks what is left before it advances, so
    // remaining() cannot wrap around.
    std::size_t m_pos{0};
};

// Runs a decoder that must use up every byte; a failed allocation is a refusal too.
template <typename Result, typename Decode>
[[nodiscard]] std::optional<Result> decodeWhole(std::span<const std::uint8_t> bytes, Decode decode) noexcept
{
    // The function is noexcept, so an exception other than bad_alloc would end the program.
    try {
        Reader reader{bytes};
        std::optional<Result> result = decode(reader);
        if (!result || !reader.atEnd()) return std::nullopt;
        return result;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

// Reads a full tagged value and accepts it only if it is text, as a call's method and an error's
// code and message must be.
[[nodiscard]] std::optional<std::string> textValue(Reader& reader)
{
    std::optional<WindowValue> value = reader.value(0);
    if (!value || value->text() == nullptr) return std::nullopt;
    return *value->text();
}

} // namespace

// Copies of a value share this one map, which stays unchanged behind the pointer to const.
WindowValue::WindowValue(WindowMap map)
    : m_kind{Kind::map}
    , m_map{std::make_shared<const WindowMap>(std::move(map))}
{
}

std::optional<bool> WindowValue::flag() const
{
    if (m_kind != Kind::flag) return std::nullopt;
    return m_number != 0;
}

std::optional<std::int64_t> WindowValue::number() const
{
    if (m_kind != Kind::number) return std::nullopt;
    return m_number;
}

// The pointer reaches into the shared map, so it holds only while some value still owns that map.
const WindowMap* WindowValue::map() const
{
    return m_kind == Kind::map ? m_map.get() : nullptr;
}

bool WindowValue::operator==(const WindowValue& other) const
{
    // Kinds come first because flags and numbers share m_number: true and 1 both hold 1 there but
    // are not equal.
    if (m_kind != other.m_kind) return false;
    switch (m_kind) {
    case Kind::null: return true;
    case Kind::flag:
    case Kind::number: return m_number == other.m_number;
    case Kind::text: return m_text == other.m_text;
    // Compares contents, entry by entry, so two separately built maps can be equal.
    case Kind::map: return *m_map == *other.m_map;
    }
    return false;
}

WindowReply WindowReply::success(WindowValue result)
{
    return WindowReply{WindowReplyKind::success, std::move(result), {}, {}, {}};
}

WindowReply WindowReply::error(std::string code, std::string message, WindowValue details)
{
    return WindowReply{WindowReplyKind::error, {}, std::move(code), std::move(message), std::move(details)};
}

WindowReply WindowReply::notImplemented()
{
    return WindowReply{};
}

WindowBytes encodeValue(const WindowValue& value)
{
    WindowBytes out;
    putValue(out, value);
    return out;
}

// Two values back to back, with no count or separator: method "hide" with null arguments takes 1 +
// 4 + 4 bytes for the text and 1 for the null, 10 in all.
WindowBytes encodeCall(const WindowCall& call)
{
    WindowBytes out;
    putValue(out, WindowValue{call.method});
    putValue(out, call.args);
    return out;
}

WindowBytes encodeReply(const WindowReply& reply)
{
    WindowBytes out;
    switch (reply.kind) {
    case WindowReplyKind::success:
        out.push_back(static_cast<std::uint8_t>(ReplyTag::success));
        putValue(out, reply.result);
        break;
    case WindowReplyKind::error:
        out.push_back(static_cast<std::uint8_t>(ReplyTag::error));
        putValue(out, WindowValue{reply.code});
        putValue(out, WindowValue{reply.message});
        putValue(out, reply.details);
        break;
    case WindowReplyKind::notImplemented: break;
    }
    return out;
}

std::optional<WindowValue> decodeValue(std::span<const std::uint8_t> bytes)
{
    return decodeWhole<WindowValue>(bytes, [](Reader& reader) { return reader.value(0); });
}

std::optional<WindowCall> decodeCall(std::span<const std::uint8_t> bytes)
{
    return decodeWhole<WindowCall>(bytes, [](Reader& reader) -> std::optional<WindowCall> {
        std::optional<std::string> method = textValue(reader);
        if (!method) return std::nullopt;
        std::optional<WindowValue> args = reader.value(0);
        if (!args) return std::nullopt;
        return WindowCall{std::move(*method), std::move(*args)};
    });
}

std::optional<WindowReply> decodeReply(std::span<const std::uint8_t> bytes)
{
    // Handled before decodeWhole, whose decoder would find no tag and refuse.
    if (bytes.empty()) return WindowReply::notImplemented();
    return decodeWhole<WindowReply>(bytes, [](Reader& reader) -> std::optional<WindowReply> {
        const std::optional<std::uint64_t> tag = reader.unsignedOf(1);
        if (tag == static_cast<std::uint64_t>(ReplyTag::success)) {
            std::optional<WindowValue> result = reader.value(0);
            if (!result) return std::nullopt;
            return WindowReply::success(std::move(*result));
        }
        // The fields are read in the order encodeReply writes them; any other first byte falls
        // through to the refusal below.
        if (tag == static_cast<std::uint64_t>(ReplyTag::error)) {
            std::optional<std::string> code = textValue(reader);
            if (!code) return std::nullopt;
            std::optional<std::string> message = textValue(reader);
            if (!message) return std::nullopt;
            std::optional<WindowValue> details = reader.value(0);
            if (!details) return std::nullopt;
            return WindowReply::error(std::move(*code), std::move(*message), std::move(*details));
        }
        return std::nullopt;
    });
}

} // namespace qm
