#pragma once
// How fast the lobby makes new users.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace server {

/// Bounds the users made for devices not seen before: at most `perAddressPerHour` for one address
/// within any hour, and `perMinute` for all addresses together within any minute. Every new device
/// id makes a user, so without them one client could make users without end, and every limit per
/// user would bound nothing. The counts are in memory and cover the last hour only, so they hold at
/// most `perMinute` × 60 entries, whoever asks; a restart forgets them.
class NewUserLimits {
public:
    enum class Verdict { Allowed, AddressLimit, OverallLimit };

    NewUserLimits(std::uint32_t perAddressPerHour, std::uint32_t perMinute)
        : mPerAddressPerHour(perAddressPerHour), mPerMinute(perMinute) {}

    /// Whether a user may be made for `address` at `now` (seconds).
    Verdict Check(std::string_view address, std::int32_t now);
    /// Counts a user made for `address` at `now`.
    void Count(std::string_view address, std::int32_t now);

private:
    static constexpr std::int32_t HourSeconds = 3600;
    static constexpr std::int32_t MinuteSeconds = 60;

    /// Forgets what is older than the windows at `now`.
    void Forget(std::int32_t now);

    std::uint32_t mPerAddressPerHour;
    std::uint32_t mPerMinute;
    /// Every user made in the last hour, oldest first, and of those the last minute's.
    std::deque<std::pair<std::int32_t, std::string>> mLastHour;
    std::deque<std::int32_t> mLastMinute;
    std::unordered_map<std::string, std::uint32_t> mByAddress;
};

} // namespace server
