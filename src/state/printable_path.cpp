/*
 * Walks the name one UTF-8 sequence at a time, copying printable ones whole and writing the others
 * byte by byte as hex, so "a", ESC, "b" comes out as "a\x1Bb".
 */
#include "state/printable_path.h"

#include "l10n/utf8.h"

#include <algorithm>
#include <cstdio>

namespace qm {

std::string printablePath(const std::filesystem::path& file)
{
    const std::string name = file.string();
    std::string shown;
    shown.reserve(name.size());
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t length = utf8SequenceLength(name, at);
        const auto lead = static_cast<unsigned char>(name[at]);
        // C1 controls are encoded as C2 80 to C2 9F; from C2 A0 on the characters are printable.
        const bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(name[at + 1]) < 0xA0;
        const bool control = length == 1 && (lead < 0x20 || lead == 0x7F);
        // The backslash is escaped too, so a name that really contains "\x1B" cannot pass for an
        // escaped ESC.
        if (length == 0 || c1 || control || lead == '\\') {
            // A broken byte has length 0; counting it as one keeps the loop moving.
            const std::size_t escaped = std::max<std::size_t>(length, 1);
            for (std::size_t i = 0; i < escaped; ++i) {
                char hex[5];
                std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(name[at + i]));
                shown += hex;
            }
            at += escaped;
            continue;
        }
        shown.append(name, at, length);
        at += length;
    }
    return shown;
}

} // namespace qm
