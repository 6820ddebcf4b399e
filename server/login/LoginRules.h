#pragma once
// The login's decisions, apart from the store and the wire: who may log in, and as which user.

#include "protocol/messages/GetUserInfo.h"
#include "server/login/UserStore.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace server {

/// The settings a login is judged by.
struct LoginRules {
    /// The longest device id kept, in bytes: the app's is 32 hex digits.
    static constexpr std::size_t DeviceIdBytes = 128;

    std::int32_t minClientVersion = 0;
    std::string_view deviceProofSalt;
};

enum class Admission {
    Unreadable,  ///< the request's fields cannot be read
    OldClient,   ///< the client's version is below the lowest accepted: it must update
    BadDeviceId, ///< no device id, or one that is not a line of 1 to DeviceIdBytes bytes of UTF-8
    WrongProof,  ///< a device proof the salt does not give
    Admitted,
};

/// Judges a login from its version (read on its own, so that an older client whose other fields
/// differ still learns it must update) and its fields, std::nullopt where they could not be read.
Admission Admit(std::optional<std::int32_t> version,
                const std::optional<protocol::messages::GetUserInfoRequest>& login,
                const LoginRules& rules);

/// How a login settled on its user.
enum class Identity {
    Token,  ///< the stored user its id names, whose slot and token it gave
    Device, ///< the stored user of its device
    New,    ///< a device not seen before: a new user
};

/// Which user an admitted login is, from what the store holds: `named`, the user with the login's
/// id (std::nullopt when none or on a first login), and `ofDevice`, the user of its device. The
/// token is compared in constant time.
Identity Settle(const protocol::messages::GetUserInfoRequest& login,
                const std::optional<UserRecord>& named, const std::optional<UserRecord>& ofDevice);

} // namespace server
