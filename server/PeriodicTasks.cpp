/*
 * Keeps a list of repeating tasks and runs those whose due time has come.
 */
#include "server/PeriodicTasks.h"

#include <algorithm>

namespace server {

void PeriodicTasks::Add(std::int64_t everyMs, std::function<void()> task) {
    mTasks.push_back({everyMs, std::move(task)});
}

void PeriodicTasks::RunDue(std::int64_t nowMs) {
    for (Task& task : mTasks) {
        if (nowMs >= task.dueMs) {
            // Counted from now, so missed runs are not made up: due at 1000 but run at 1700, every
            // 500 gives 2200.
            task.dueMs = nowMs + task.everyMs;
            task.run();
        }
    }
}

std::optional<std::int64_t> PeriodicTasks::NextDueMs() const {
    if (mTasks.empty()) {
        return std::nullopt;
    }
    return std::min_element(mTasks.begin(), mTasks.end(),
                            [](const Task& a, const Task& b) { return a.dueMs < b.dueMs; })
        ->dueMs;
}

} // namespace server
