#pragma once
// How many requests of one kind a user may send in an hour.

#include <cstdint>
#include <optional>

namespace server {

/// Whether a user who sent `sentInLastHour` (std::nullopt: unknown, the count failed) may send
/// one more under `perHour`. What a user sent counts from the hour before `now`, so the quota comes
/// back piece by piece, an hour after each request.
struct HourlyQuota {
    static constexpr std::int32_t WindowSeconds = 3600;

    /// The first wire second of the hour that ends at `now`.
    static std::int32_t WindowStart(std::int32_t now) { return now - WindowSeconds + 1; }
    static bool Allows(std::int64_t sentInLastHour, std::uint32_t perHour) {
        return sentInLastHour < static_cast<std::int64_t>(perHour);
    }
};

} // namespace server
