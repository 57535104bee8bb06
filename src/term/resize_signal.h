#pragma once

namespace qm {

// SIGWINCH wakes the loop through a pipe: the line editor must learn the new
// width before it draws a wrapped line again.
void installResizeSignal();

// The descriptor that becomes readable when the terminal was resized.
[[nodiscard]] int resizeFd();

// Whether the terminal was resized since the last call.
[[nodiscard]] bool takeResize();

} // namespace qm
