/*
 * Keeps submission times twice, once for all users and once for each, both sorted, so that a count
 * is a binary search. Every change has to reach both copies, since `Forget` relies on them holding
 * the same entries.
 */
#include "server/RecentSubmissions.h"

#include "server/HourlyQuota.h"

#include <algorithm>

namespace server {

namespace {

/// Where `at` goes in `times`, kept in order: after the equal ones (a clock that stepped back puts
/// a time before the newest).
template <typename Times, typename TimeOf>
auto PlaceOf(Times& times, std::int32_t at, TimeOf timeOf) {
    return std::upper_bound(
        times.begin(), times.end(), at,
        [&](std::int32_t time, const auto& kept) { return time < timeOf(kept); });
}

std::int32_t Itself(std::int32_t time) {
    return time;
}

std::int32_t TimeOfPair(const std::pair<std::int32_t, std::int32_t>& kept) {
    return kept.first;
}

} // namespace

void RecentSubmissions::Add(std::int32_t userId, std::int32_t at) {
    mAll.insert(PlaceOf(mAll, at, TimeOfPair), {at, userId});
    std::deque<std::int32_t>& times = mByUser[userId];
    times.insert(PlaceOf(times, at, Itself), at);
    // Measured from the newest time kept, not from `at`: after a clock stepped back, an `at`
    // already outside the window is dropped again at once.
    Forget(mAll.back().first);
}

void RecentSubmissions::Remove(std::int32_t userId, std::int32_t at) {
    const auto kept = std::find(mAll.rbegin(), mAll.rend(), std::pair{at, userId});
    if (kept != mAll.rend()) {
        // A reverse iterator's base lies one past its element, so the step before `base()` makes
        // the erase hit the match itself.
        mAll.erase(std::next(kept).base());
    }
    const auto user = mByUser.find(userId);
    if (user == mByUser.end()) {
        return;
    }
    const auto time = std::find(user->second.rbegin(), user->second.rend(), at);
    if (time != user->second.rend()) {
        user->second.erase(std::next(time).base());
    }
    if (user->second.empty()) {
        // A user without times is removed, so the map does not grow with everyone ever seen.
        mByUser.erase(user);
    }
}

std::int64_t RecentSubmissions::CountSince(std::int32_t userId, std::int32_t since) const {
    const auto user = mByUser.find(userId);
    if (user == mByUser.end()) {
        return 0;
    }
    const std::deque<std::int32_t>& times = user->second;
    return times.end() - std::lower_bound(times.begin(), times.end(), since);
}

std::int64_t RecentSubmissions::CountAllSince(std::int32_t since) const {
    return mAll.end() -
           std::lower_bound(mAll.begin(), mAll.end(), since,
                            [](const auto& kept, std::int32_t time) { return kept.first < time; });
}

void RecentSubmissions::Forget(std::int32_t newest) {
    const std::int32_t oldestKept = HourlyQuota::WindowStart(newest);
    while (!mAll.empty() && mAll.front().first < oldestKept) {
        const auto user = mByUser.find(mAll.front().second);
        // Both copies are sorted, so the oldest entry overall is also its user's oldest, and
        // popping the two fronts removes the same submission.
        user->second.pop_front();
        if (user->second.empty()) {
            mByUser.erase(user);
        }
        mAll.pop_front();
    }
}

} // namespace server
