// Saves are read by our own builder on the library's parser; what it builds
// must be what the library itself reads from the same text.
#include "state/json_reading.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qm {
namespace {

using nlohmann::ordered_json;

// One text and its expected result; the name shows up in the failure message.
struct ReadCase {
    const char* name;
    std::string text;
    // The document read, written back compactly.
    std::string read;
};

TEST(JsonReadingTest, KeyOrderRepeatedKeysAndValues_AsTheLibraryReadsThem)
{
    // Most rows are about repeated keys, where place and value come from different occurrences: in
    // a:1, b:2, a:3, c:4, b:5, a:6 the key a stays first but ends as 6, and b stays second with 5.
    const std::vector<ReadCase> cases = {
        {"keys keep the text's order", R"({"z": 1, "a": 2, "m": {"y": true, "b": null}})",
         R"({"z":1,"a":2,"m":{"y":true,"b":null}})"},
        {"a repeated key keeps its first place and its last value", R"({"b": 1, "a": 2, "b": 3})",
         R"({"b":3,"a":2})"},
        {"a key written three times", R"({"a": 1, "a": 2, "a": 3})", R"({"a":3})"},
        {"repeats of two keys between each other", R"({"a": 1, "b": 2, "a": 3, "c": 4, "b": 5, "a": 6})",
         R"({"a":6,"b":5,"c":4})"},
        {"an object replaced by a later number", R"({"a": {"x": 1}, "z": 0, "a": 5})", R"({"a":5,"z":0})"},
        {"repeats inside the object that replaces", R"({"a": 5, "z": 0, "a": {"x": 1, "x": [2]}})",
         R"({"a":{"x":[2]},"z":0})"},
        {"each object of an array keeps its own keys", R"([{"k": 1, "k": 2}, {"k": 3}])", R"([{"k":2},{"k":3}])"},
        {"a repeat in a bag deep in a save",
         R"({"game-state": {"inventory": {"stock": {"carrot": 1, "onion": 2, "carrot": 7}}}, "meta": {}})",
         R"({"game-state":{"inventory":{"stock":{"carrot":7,"onion":2}}},"meta":{}})"},
        {"an escaped key is the same key", R"({"a": 1, "\u0061": 2, "é": 3, "\u00e9": 4})", R"({"a":2,"é":4})"},
        {"values of every kind", R"([-5, 18446744073709551615, 1.5, 1e3, "x", true, false, null, {}, []])",
         R"([-5,18446744073709551615,1.5,1000.0,"x",true,false,null,{},[]])"},
        {"a lone value", "  42 ", "42"},
        {"a lone text", R"("moss")", R"("moss")"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<ordered_json> read = parseJsonWithinDepth(c.text);
        // Dereferencing an empty optional is undefined, so a refused text ends the test here and
        // the rows after it do not run.
        ASSERT_TRUE(read.has_value());
        // The written text also tells number kinds apart: 1e3 must come back as 1000.0, while ==
        // treats the integer 1000 and the float 1000.0 as equal.
        EXPECT_EQ(read->dump(), c.read);
        // The expected text was typed by hand, so this second check compares with the library's
        // own result for the same input. Objects of ordered_json compare in key order, so a moved
        // key fails too.
        EXPECT_EQ(*read, ordered_json::parse(c.text));
    }
}

} // namespace
} // namespace qm
