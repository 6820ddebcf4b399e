#pragma once
// The lobby's users, kept between runs.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

struct UserRecord {
    std::int32_t userId = -1;
    /// A small stable number chosen by the store; clients send it back with the id and token.
    std::int32_t slot = -1;
    /// Secret that lets a client prove it is this user; never logged.
    std::string loginToken;

    bool operator==(const UserRecord&) const = default;
};

/// The users, behind an interface so another database can stand in. Every change is committed
/// before the call returns, so a reply sent after it never announces something a crash could
/// lose. Calls come from the server thread only. Each call clears `LastError()` first; a failing
/// call returns std::nullopt and leaves `LastError()` saying why, while a lookup that finds
/// nothing returns std::nullopt with `LastError()` empty.
class UserStore {
public:
    virtual ~UserStore() = default;

    virtual std::optional<UserRecord> FindUser(std::int32_t userId) = 0;
    virtual std::optional<UserRecord> FindUserByDevice(std::string_view deviceId) = 0;
    /// Creates the user of a device not seen before. `createdAt` is in wire seconds.
    virtual std::optional<UserRecord>
    CreateUser(std::string_view deviceId, std::string_view loginToken, std::int32_t createdAt) = 0;

    virtual const std::string& LastError() const = 0;
};

} // namespace server
