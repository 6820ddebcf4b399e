#pragma once
// What the lobby keeps between runs, behind one interface so another database can stand in.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

struct UserRecord {
    std::int32_t userId = -1;
    /// A small stable number chosen by the storage; clients send it back with the id and token.
    std::int32_t slot = -1;
    /// Secret that lets a client prove it is this user; never logged.
    std::string loginToken;
};

/// The lobby's persistent state. Every change is committed before the call returns, so a reply
/// sent after it never announces something a crash could lose. Calls come from the server thread
/// only. A failing call returns std::nullopt or false and leaves `LastError()` saying why.
class Storage {
public:
    virtual ~Storage() = default;

    virtual std::optional<UserRecord> FindUser(std::int32_t userId) = 0;
    virtual std::optional<UserRecord> FindUserByDevice(std::string_view deviceId) = 0;
    /// Creates the user of a device not seen before. `createdAt` is in wire seconds.
    virtual std::optional<UserRecord>
    CreateUser(std::string_view deviceId, std::string_view loginToken, std::int32_t createdAt) = 0;

    /// Newest update time stamp of the exchange, -1 while none was recorded.
    virtual std::optional<std::int32_t> NewestExchangeUpdateTime() = 0;
    /// Raises the newest exchange update time stamp (an older stamp leaves it as it is).
    virtual bool RecordExchangeUpdateTime(std::int32_t stamp) = 0;

    virtual std::string LastError() const = 0;
};

} // namespace server
