/*
 * Keeps sliding windows of new users: a caller asks Check, makes the user, then calls Count, and
 * both first drop what has aged out through Forget, which relies on entries being added in time
 * order.
 */
#include "server/login/NewUserLimits.h"

namespace server {

// Counts nothing itself; when both limits are reached, the overall one is reported.
NewUserLimits::Verdict NewUserLimits::Check(std::string_view address, std::int32_t now) {
    Forget(now);
    if (mLastMinute.size() >= mPerMinute) {
        return Verdict::OverallLimit;
    }
    const auto found = mByAddress.find(std::string(address));
    if (found != mByAddress.end() && found->second >= mPerAddressPerHour) {
        return Verdict::AddressLimit;
    }
    return Verdict::Allowed;
}

void NewUserLimits::Count(std::string_view address, std::int32_t now) {
    Forget(now);
    mLastHour.emplace_back(now, address);
    mLastMinute.push_back(now);
    ++mByAddress[std::string(address)];
}

void NewUserLimits::Forget(std::int32_t now) {
    // A clock that went back keeps everything a little longer, which only errs on the safe side.
    while (!mLastMinute.empty() && std::int64_t{now} - mLastMinute.front() >= MinuteSeconds) {
        mLastMinute.pop_front();
    }
    while (!mLastHour.empty() && std::int64_t{now} - mLastHour.front().first >= HourSeconds) {
        // Count gave this entry its share of the address's number, so the address is found;
        // erasing it at zero keeps the map within the hour.
        const auto counted = mByAddress.find(mLastHour.front().second);
        if (--counted->second == 0) {
            mByAddress.erase(counted);
        }
        mLastHour.pop_front();
    }
}

} // namespace server
