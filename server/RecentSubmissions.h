#pragma once
// What was sent in the last hour, by whom, counted in memory for the hourly quotas.

#include "server/HourlyQuota.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>

namespace server {

/// The times (wire seconds) at which each sender (a user's id, an address) sent something of one
/// kind, within the hour before the newest one, so a quota is a lookup instead of a count over a
/// table. A store loads the hour's from its tables at start and adds every one it keeps; what is
/// older than an hour before the newest is forgotten, so it holds at most what the hourly quotas
/// let in.
template <typename Sender> class RecentSubmissions {
public:
    void Add(const Sender& sender, std::int32_t at) {
        mAll.insert(PlaceOf(mAll, at, TimeOfPair), {at, sender});
        std::deque<std::int32_t>& times = mBySender[sender];
        times.insert(PlaceOf(times, at, Itself), at);
        Forget(mAll.back().first);
    }

    /// Takes back an `Add` of `sender` at `at` (a write that was undone).
    void Remove(const Sender& sender, std::int32_t at) {
        const auto kept = std::find(mAll.rbegin(), mAll.rend(), std::pair{at, sender});
        if (kept != mAll.rend()) {
            mAll.erase(std::next(kept).base());
        }
        const auto found = mBySender.find(sender);
        if (found == mBySender.end()) {
            return;
        }
        const auto time = std::find(found->second.rbegin(), found->second.rend(), at);
        if (time != found->second.rend()) {
            found->second.erase(std::next(time).base());
        }
        if (found->second.empty()) {
            mBySender.erase(found);
        }
    }

    /// What `sender` sent at `since` or later.
    std::int64_t CountSince(const Sender& sender, std::int32_t since) const {
        const auto found = mBySender.find(sender);
        if (found == mBySender.end()) {
            return 0;
        }
        const std::deque<std::int32_t>& times = found->second;
        return times.end() - std::lower_bound(times.begin(), times.end(), since);
    }

    /// What all senders sent at `since` or later.
    std::int64_t CountAllSince(std::int32_t since) const {
        return mAll.end() - std::lower_bound(mAll.begin(), mAll.end(), since,
                                             [](const auto& kept, std::int32_t time) {
                                                 return kept.first < time;
                                             });
    }

private:
    using Kept = std::pair<std::int32_t, Sender>;

    /// Where `at` goes in `times`, kept in order: after the equal ones (a clock that stepped back
    /// puts a time before the newest).
    template <typename Times, typename TimeOf>
    static auto PlaceOf(Times& times, std::int32_t at, TimeOf timeOf) {
        return std::upper_bound(
            times.begin(), times.end(), at,
            [&](std::int32_t time, const auto& kept) { return time < timeOf(kept); });
    }
    static std::int32_t Itself(std::int32_t time) { return time; }
    static std::int32_t TimeOfPair(const Kept& kept) { return kept.first; }

    /// Forgets what came more than an hour before `newest`.
    void Forget(std::int32_t newest) {
        const std::int32_t oldestKept = HourlyQuota::WindowStart(newest);
        while (!mAll.empty() && mAll.front().first < oldestKept) {
            const auto found = mBySender.find(mAll.front().second);
            found->second.pop_front();
            if (found->second.empty()) {
                mBySender.erase(found);
            }
            mAll.pop_front();
        }
    }

    /// Every time kept, in order, with its sender; and each sender's times, in order.
    std::deque<Kept> mAll;
    std::unordered_map<Sender, std::deque<std::int32_t>> mBySender;
};

} // namespace server
