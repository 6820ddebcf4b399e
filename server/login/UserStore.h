#pragma once
// The lobby's users, kept between runs.

#include "server/StoreResult.h"
#include "server/WriteCheck.h"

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
/// before the call returns (inside a turn of `WriteTurns`, with the turn's commit), so a reply sent
/// after it never announces something a crash could lose. Calls come from the server thread only.
/// Each call's result says how that call went; a lookup that finds nothing gives std::nullopt.
class UserStore {
public:
    virtual ~UserStore() = default;

    virtual StoreResult<std::optional<UserRecord>> FindUser(std::int32_t userId) = 0;
    virtual StoreResult<std::optional<UserRecord>> FindUserByDevice(std::string_view deviceId) = 0;
    /// Creates the user of a device not seen before, asked for from `address` at `createdAt` (wire
    /// seconds), when `admit` lets it (it may count with the calls below); std::nullopt when not.
    virtual StoreResult<std::optional<UserRecord>>
    CreateUser(std::string_view deviceId, std::string_view loginToken, std::int32_t createdAt,
               std::string_view address = {}, const WriteCheck& admit = {}) = 0;
    /// Users made for new devices asked for from `address` at `since` or later, within the hour
    /// before the newest; and those from every address. They count what every lobby process on
    /// the database made, where processes share one.
    virtual StoreResult<std::int64_t> NewUsersSince(std::string_view address,
                                                    std::int32_t since) = 0;
    virtual StoreResult<std::int64_t> AllNewUsersSince(std::int32_t since) = 0;
};

} // namespace server
