#pragma once
// Work the server loop does now and then between requests.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace server {

/// Tasks the server loop runs on its own thread between turns of requests: each as soon as the
/// loop runs, then again every `everyMs`. While a task runs no request is served, so each does a
/// bounded piece of work per run (a sweep removes a batch, not everything due).
class PeriodicTasks {
public:
    void Add(std::int64_t everyMs, std::function<void()> task);
    /// Runs the tasks due at `nowMs` (steady milliseconds) and schedules their next runs.
    void RunDue(std::int64_t nowMs);
    /// When the next task is due; std::nullopt without tasks.
    std::optional<std::int64_t> NextDueMs() const;

private:
    struct Task {
        std::int64_t everyMs;
        std::function<void()> run;
        std::int64_t dueMs = 0;
    };
    std::vector<Task> mTasks;
};

} // namespace server
