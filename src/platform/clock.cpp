#include "platform/clock.h"

#include <chrono>

namespace qm {

std::int64_t SystemClock::nowMs() const
{
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(since).count();
    // Floor, not truncation, so a clock before 1970 still reads sensibly.
    return micros >= 0 ? micros / 1000 : -((-micros + 999) / 1000);
}

} // namespace qm
