/*
 * Holds the window message codec to its byte format from both sides. Values, calls and replies are
 * encoded and decoded back to equals, a few encodings are compared byte for byte, and cut,
 * malformed or too deeply nested input must decode to an empty optional. A value starts with a tag
 * byte; text and maps follow it with a four-byte count, low byte first. The handwritten byte lists
 * rely on that layout, so a change of format means changing them too.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/window_codec.h"

namespace qm {
namespace {

WindowBytes bytesOf(std::initializer_list<int> values)
{
    WindowBytes out;
    for (int value : values) out.push_back(static_cast<std::uint8_t>(value));
    return out;
}

// Depth counts the maps, the leaf's own included: 1 gives {"leaf": true} and 3 gives {"m": {"m":
// {"leaf": true}}}. A depth below 1 still gives the leaf map.
WindowMap nestedMaps(int depth)
{
    WindowMap map{{"leaf", true}};
    for (int i = 1; i < depth; ++i) map = WindowMap{{"m", WindowValue{std::move(map)}}};
    return map;
}

TEST(WindowCodec, Value_EachTypeRoundTripsToItself)
{
    const std::vector<std::pair<std::string, WindowValue>> cases{
        {"null", WindowValue{}},
        {"false", WindowValue{false}},
        {"true", WindowValue{true}},
        {"zero", WindowValue{0}},
        {"negative", WindowValue{std::int64_t{-540}}},
        {"int64 max", WindowValue{std::numeric_limits<std::int64_t>::max()}},
        {"int64 min", WindowValue{std::numeric_limits<std::int64_t>::min()}},
        {"empty text", WindowValue{""}},
        {"text with emoji and nul", WindowValue{std::string{"🧑‍🌾 żółw\0x", 19}}},
        {"empty map", WindowValue{WindowMap{}}},
        {"map of every type", WindowValue{WindowMap{{"n", nullptr}, {"f", false}, {"t", true}, {"i", 650},
                                                    {"s", "quillmoss"}, {"m", WindowMap{{"w", 58}}}}}},
        {"deepest map allowed", WindowValue{nestedMaps(kWindowMaxDepth)}},
    };
    for (const auto& [name, value] : cases) {
        SCOPED_TRACE(name);
        const std::optional<WindowValue> back = decodeValue(encodeValue(value));
        // Ends the test at the first refused value, since reading an empty optional on the next
        // line would be undefined.
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, value);
    }
}

TEST(WindowCodec, Value_BytesAreTaggedLittleEndian)
{
    EXPECT_EQ(encodeValue(WindowValue{std::int64_t{0x0102}}), bytesOf({3, 0x02, 0x01, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(encodeValue(WindowValue{"ab"}), bytesOf({4, 2, 0, 0, 0, 'a', 'b'}));
    // After tag 5 and the count of one come the key's length, its byte and the value, where 2 is
    // true. The key has no tag 4 in front, unlike a text value.
    EXPECT_EQ(encodeValue(WindowValue{WindowMap{{"v", true}}}), bytesOf({5, 1, 0, 0, 0, 1, 0, 0, 0, 'v', 2}));
}

TEST(WindowCodec, CallAndReply_RoundTrip)
{
    const std::vector<WindowCall> calls{
        {"startDrag", {}},
        {"setSize", WindowMap{{"width", 650}, {"height", 58}}},
        {"setAlwaysOnTop", WindowMap{{"value", false}}},
        {"odd", WindowValue{"not a map"}},
    };
    for (const WindowCall& call : calls) {
        SCOPED_TRACE(call.method);
        EXPECT_EQ(decodeCall(encodeCall(call)), call);
    }
    const std::vector<WindowReply> replies{
        WindowReply::success(),
        WindowReply::success(WindowMap{{"x", 1}}),
        WindowReply::error("no_window", "Window handle missing"),
        WindowReply::error("bad", "with details", WindowMap{{"why", "because"}}),
        WindowReply::notImplemented(),
    };
    for (const WindowReply& reply : replies) {
        SCOPED_TRACE(reply.code);
        EXPECT_EQ(decodeReply(encodeReply(reply)), reply);
    }
    EXPECT_TRUE(encodeReply(WindowReply::notImplemented()).empty());
}

TEST(WindowCodec, EveryTruncationOfAValidMessageIsRefused)
{
    // Text, a number and an inner map in one message put the cuts inside tags, lengths, keys and
    // payloads alike.
    const WindowBytes value = encodeValue(WindowMap{{"width", 650}, {"name", "żółw"}, {"inner", WindowMap{{"a", true}}}});
    const WindowBytes call = encodeCall({"setSize", WindowMap{{"width", 650}, {"height", 58}}});
    const WindowBytes reply = encodeReply(WindowReply::error("no_window", "Window handle missing", WindowMap{{"a", 1}}));
    for (std::size_t size = 0; size < value.size(); ++size) {
        EXPECT_FALSE(decodeValue(std::span{value.data(), size}).has_value()) << size;
    }
    for (std::size_t size = 0; size < call.size(); ++size) {
        EXPECT_FALSE(decodeCall(std::span{call.data(), size}).has_value()) << size;
    }
    // No bytes at all is the not-implemented reply; every other cut is refused.
    for (std::size_t size = 1; size < reply.size(); ++size) {
        EXPECT_FALSE(decodeReply(std::span{reply.data(), size}).has_value()) << size;
    }
}

TEST(WindowCodec, MalformedBytesAreRefused)
{
    // The UTF-8 cases carry correct lengths, so only the text itself can be refused: C0 AF would
    // spell '/' in two bytes, ED A0 80 is U+D800, F4 90 80 80 is U+110000, and E2 82 lacks its
    // third byte. The last case is one map past the depth that round-trips above.
    const std::vector<std::pair<std::string, WindowBytes>> values{
        {"unknown tag", bytesOf({9})},
        {"trailing byte", bytesOf({0, 0})},
        {"text longer than the bytes", bytesOf({4, 5, 0, 0, 0, 'a'})},
        {"text length near 4 GiB", bytesOf({4, 0xFF, 0xFF, 0xFF, 0xFF, 'a'})},
        {"map count near 4 GiB", bytesOf({5, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0})},
        {"map count above its entries", bytesOf({5, 2, 0, 0, 0, 1, 0, 0, 0, 'v', 2})},
        {"duplicate key", bytesOf({5, 2, 0, 0, 0, 1, 0, 0, 0, 'v', 2, 1, 0, 0, 0, 'v', 1})},
        // Found by the codec fuzzer: a second spelling of {"": null, "\0": null}.
        {"keys out of order", bytesOf({5, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"keys out of order, longer", bytesOf({5, 2, 0, 0, 0, 1, 0, 0, 0, 'b', 0, 1, 0, 0, 0, 'a', 0})},
        {"lone continuation byte", bytesOf({4, 1, 0, 0, 0, 0x80})},
        {"overlong slash", bytesOf({4, 2, 0, 0, 0, 0xC0, 0xAF})},
        {"surrogate", bytesOf({4, 3, 0, 0, 0, 0xED, 0xA0, 0x80})},
        {"past U+10FFFF", bytesOf({4, 4, 0, 0, 0, 0xF4, 0x90, 0x80, 0x80})},
        {"cut sequence", bytesOf({4, 2, 0, 0, 0, 0xE2, 0x82})},
        {"non-UTF-8 key", bytesOf({5, 1, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0})},
        {"one map too deep", encodeValue(nestedMaps(kWindowMaxDepth + 1))},
    };
    for (const auto& [name, bytes] : values) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(decodeValue(bytes).has_value());
    }

    // A call is a text value for the method followed by exactly one value for the arguments. A
    // lone "quit" is thus cut off after its method, and the pushed 0 is a whole null value too
    // many.
    const std::vector<std::pair<std::string, WindowBytes>> calls{
        {"method is not text", encodeValue(WindowValue{5})},
        {"no arguments value", encodeValue(WindowValue{"quit"})},
        {"extra value", [] {
             WindowBytes bytes = encodeCall({"quit", {}});
             bytes.push_back(0);
             return bytes;
         }()},
    };
    for (const auto& [name, bytes] : calls) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(decodeCall(bytes).has_value());
    }

    // The first byte is the envelope, 0 for success and 1 for an error. The second case has a null
    // where the code belongs, then a well-formed empty text and null details, so the code alone is
    // wrong.
    const std::vector<std::pair<std::string, WindowBytes>> replies{
        {"unknown envelope", bytesOf({7, 0})},
        {"error code is not text", bytesOf({1, 0, 4, 0, 0, 0, 0, 0})},
        {"success without a value", bytesOf({0})},
    };
    for (const auto& [name, bytes] : replies) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(decodeReply(bytes).has_value());
    }
}

// Thousands of nested map headers must end in a refusal, not a blown stack.
TEST(WindowCodec, DeeplyNestedHeadersAreRefusedWithoutRecursingThroughThem)
{
    WindowBytes bytes;
    for (int i = 0; i < 100'000; ++i) {
        // One map entry with the key "m" and no value yet: whatever follows becomes the value, so
        // each header nests inside the one before it.
        const WindowBytes header = bytesOf({5, 1, 0, 0, 0, 1, 0, 0, 0, 'm'});
        bytes.insert(bytes.end(), header.begin(), header.end());
    }
    // A null closes the innermost map, which leaves the message complete, so its depth is what
    // gets it refused.
    bytes.push_back(0);
    EXPECT_FALSE(decodeValue(bytes).has_value());
}

} // namespace
} // namespace qm
