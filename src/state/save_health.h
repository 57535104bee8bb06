#pragma once

#include "state/save_problem.h"

#include <functional>
#include <mutex>

namespace qm {

// Whether the last write reached the disk. The watcher hears only the turns:
// when saving starts failing (with why) and when it works again, never once
// per attempt. Safe to use from any thread.
class SaveHealth {
public:
    using Watcher = std::function<void(const SaveOutcome&)>;

    void note(const SaveOutcome& outcome);
    // A watcher set while saving fails hears that at once.
    void watch(Watcher watcher);
    [[nodiscard]] SaveOutcome current() const;

private:
    mutable std::mutex m_mutex{};
    SaveOutcome m_current{};
    Watcher m_watcher{};
};

} // namespace qm
