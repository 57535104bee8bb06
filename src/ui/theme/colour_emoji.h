#pragma once

namespace qm {

// Emoji inside a line of text come from the colour emoji fonts before any
// other font: the system's own fallback (DejaVu Sans Mono) holds ☀ and ☘
// as black signs and would otherwise win. Call before any text is laid out.
void preferColourEmojiInText();

} // namespace qm
