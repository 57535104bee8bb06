#pragma once

class QQuickWindow;

namespace qm {

// When QUILLMOSS_FIRST_FRAME_FILE names a file, the moment the window's first
// frame is swapped to the screen is written there (nanoseconds of the steady
// clock, one line), so a benchmark can time a cold start from outside.
void reportFirstFrame(QQuickWindow& window);

} // namespace qm
