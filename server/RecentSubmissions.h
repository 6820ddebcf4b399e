#pragma once
// What users sent in the last hour, counted in memory for the hourly quotas.

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>

namespace server {

/// The times (wire seconds) at which each user sent something of one kind, within the hour before
/// the newest one, so a quota is a lookup instead of a count over a table. A store loads the
/// hour's from its tables at start and adds every one it keeps; what is older than an hour before
/// the newest is forgotten, so it holds at most what the hourly quotas let in.
class RecentSubmissions {
public:
    void Add(std::int32_t userId, std::int32_t at);
    /// Takes back an `Add` of `userId` at `at` (a write that was undone).
    void Remove(std::int32_t userId, std::int32_t at);
    /// What `userId` sent at `since` or later.
    std::int64_t CountSince(std::int32_t userId, std::int32_t since) const;
    /// What all users sent at `since` or later.
    std::int64_t CountAllSince(std::int32_t since) const;

private:
    /// Forgets what came more than an hour before `newest`.
    void Forget(std::int32_t newest);

    /// Every time kept, in order, with its sender; and each sender's times, in order.
    std::deque<std::pair<std::int32_t, std::int32_t>> mAll;
    std::unordered_map<std::int32_t, std::deque<std::int32_t>> mByUser;
};

} // namespace server
