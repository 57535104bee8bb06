// Any bytes through the window channel's decoders: none may crash, and what
// one decodes must encode back to the very same bytes, so a message means one
// thing only.
#include "fuzz_game.h"

#include "platform/window_codec.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace qm;
    const std::span<const std::uint8_t> bytes{data, size};
    const WindowBytes given(bytes.begin(), bytes.end());
    if (const std::optional<WindowValue> value = decodeValue(bytes)) {
        if (encodeValue(*value) != given) fuzz::broken("a value encodes to other bytes");
    }
    if (const std::optional<WindowCall> call = decodeCall(bytes)) {
        if (encodeCall(*call) != given) fuzz::broken("a call encodes to other bytes");
    }
    if (const std::optional<WindowReply> reply = decodeReply(bytes)) {
        if (encodeReply(*reply) != given) fuzz::broken("a reply encodes to other bytes");
    }
    return 0;
}
