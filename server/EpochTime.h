#pragma once
// Time stamps on the wire: whole seconds since 2010-01-01 00:00:00 UTC, 32-bit.

#include <chrono>
#include <cstdint>

namespace server {

inline constexpr std::int64_t UnixSecondsAt2010 = 1262304000;

inline std::int32_t SecondsSince2010(std::chrono::system_clock::time_point at) {
    const auto unixSeconds =
        std::chrono::duration_cast<std::chrono::seconds>(at.time_since_epoch()).count();
    return static_cast<std::int32_t>(unixSeconds - UnixSecondsAt2010);
}

/// The wire seconds of now, by the system clock; tests of the server core stand in their own.
inline std::int32_t WireSecondsNow() {
    return SecondsSince2010(std::chrono::system_clock::now());
}

} // namespace server
