/*
 * Decides a login from its arguments alone: Admit answers with the first test that fails, and
 * Settle, meant for a login already admitted, lets a matching token win over the device's own
 * user.
 */
#include "server/login/LoginRules.h"

#include "server/Secrets.h"
#include "server/Utf8.h"

namespace server {

Admission Admit(std::optional<std::int32_t> version,
                const std::optional<protocol::messages::GetUserInfoRequest>& login,
                const LoginRules& rules) {
    // A version that could not be read passes here, and the fields decide.
    if (version && *version < rules.minClientVersion) {
        return Admission::OldClient;
    }
    if (!login) {
        return Admission::Unreadable;
    }
    if (!TextRefusal(login->deviceId, 1, LoginRules::DeviceIdBytes, TextLayout::Line).empty()) {
        return Admission::BadDeviceId;
    }
    if (!SecretsEqual(login->deviceProof, DeviceProof(rules.deviceProofSalt, login->deviceId))) {
        return Admission::WrongProof;
    }
    return Admission::Admitted;
}

Identity Settle(const protocol::messages::GetUserInfoRequest& login,
                const std::optional<UserRecord>& named, const std::optional<UserRecord>& ofDevice) {
    // A wrong slot or token is no refusal; the device then decides.
    if (login.userId >= 0 && named && named->userId == login.userId && named->slot == login.slot &&
        SecretsEqual(named->loginToken, login.token)) {
        return Identity::Token;
    }
    return ofDevice ? Identity::Device : Identity::New;
}

} // namespace server
