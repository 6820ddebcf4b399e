/*
 * Checks the two decisions made about a login: whether it is admitted, and which user it then
 * belongs to. Both tests walk a table of named cases and pass every input as a plain value, so no
 * store or server is opened. LoginOf builds a request whose proof fits its device id, and the
 * cases then vary single fields or leave values out.
 */
#include "server/login/LoginRules.h"

#include "protocol/BuildConstants.h"
#include "server/Secrets.h"

#include <gtest/gtest.h>

namespace {

using protocol::messages::GetUserInfoRequest;
using server::Admission;
using server::Identity;
using server::UserRecord;

constexpr std::string_view Salt = "rules-test-salt-24-chars";
const server::LoginRules Rules{protocol::Version, Salt};

GetUserInfoRequest LoginOf(std::string deviceId, std::int32_t version = protocol::Version) {
    GetUserInfoRequest login{.version = version, .deviceId = std::move(deviceId)};
    // Reads the id from the login, since deviceId was moved from one line earlier.
    login.deviceProof = server::DeviceProof(Salt, login.deviceId);
    return login;
}

// Takes the login by value, so the shared requests a case starts from stay unchanged.
GetUserInfoRequest WithProof(GetUserInfoRequest login, std::string proof) {
    login.deviceProof = std::move(proof);
    return login;
}

TEST(LoginRules, AdmitJudgesVersionFirstThenTheFieldsThenTheProof) {
    struct Case {
        const char* name;
        // Given to Admit apart from the login, so a version can be known while the rest of the
        // request could not be read.
        std::optional<std::int32_t> version;
        std::optional<GetUserInfoRequest> login;
        Admission expected;
    };
    const GetUserInfoRequest current = LoginOf("device-a");
    const GetUserInfoRequest old = LoginOf("device-a", protocol::Version - 1);
    std::string upperProof = current.deviceProof;
    for (char& c : upperProof) {
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    // Cases with two faults show the order: an old client with a wrong proof is OldClient, not
    // WrongProof. The bad device ids all come with a fitting proof, so only the id can refuse
    // them; 128 bytes pass and 129 do not. The id with a NUL gives its length, 7, as the string
    // would otherwise end at "dev".
    const Case cases[] = {
        {"CurrentClient", current.version, current, Admission::Admitted},
        {"NewerClient", protocol::NextCriticalVersion,
         LoginOf("device-a", protocol::NextCriticalVersion), Admission::Admitted},
        {"OldClient", old.version, old, Admission::OldClient},
        {"OldClientWhoseOtherFieldsDiffer", old.version, std::nullopt, Admission::OldClient},
        {"OldClientWithAWrongProof", old.version, WithProof(old, "0"), Admission::OldClient},
        {"NothingReadable", std::nullopt, std::nullopt, Admission::Unreadable},
        {"CurrentClientCutShort", current.version, std::nullopt, Admission::Unreadable},
        {"WrongProof", current.version, WithProof(current, server::DeviceProof("x", "device-a")),
         Admission::WrongProof},
        {"ProofOfAnotherDevice", current.version,
         WithProof(current, server::DeviceProof(Salt, "device-b")), Admission::WrongProof},
        {"ProofInUpperCase", current.version, WithProof(current, upperProof),
         Admission::WrongProof},
        {"EmptyDeviceIdWithItsProof", current.version, LoginOf(""), Admission::BadDeviceId},
        {"DeviceIdOf128Bytes", current.version, LoginOf(std::string(128, 'd')),
         Admission::Admitted},
        {"DeviceIdOf129Bytes", current.version, LoginOf(std::string(129, 'd')),
         Admission::BadDeviceId},
        {"DeviceIdWithANul", current.version, LoginOf(std::string("dev\0ice", 7)),
         Admission::BadDeviceId},
        {"DeviceIdWithATerminalEscape", current.version, LoginOf("\x1B]0;x\x07"),
         Admission::BadDeviceId},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(server::Admit(c.version, c.login, Rules), c.expected);
    }
}

TEST(LoginRules, SettleTakesTheTokensUserThenTheDevicesThenANewOne) {
    const UserRecord alice{1, 0, "token-alice"};
    const UserRecord bob{2, 1, "token-bob"};
    const auto returning = [](std::int32_t id, std::int32_t slot, std::string token) {
        GetUserInfoRequest login = LoginOf("device-x");
        login.userId = id;
        login.slot = slot;
        login.token = std::move(token);
        return login;
    };
    struct Case {
        const char* name;
        GetUserInfoRequest login;
        // The user that the login's id names, and below it the user of its device; both are handed
        // in as already looked up.
        std::optional<UserRecord> named;
        std::optional<UserRecord> ofDevice;
        Identity expected;
    };
    // Id, slot and token must all fit the named user. With id 1 and bob's token, alice does not
    // match and the device's user, bob, is taken; slot 7 against alice's 0 ends the same way. The
    // token "token-ali" fails too, and with no user of the device the result is New.
    const Case cases[] = {
        {"FirstLoginOfAKnownDevice", LoginOf("device-x"), std::nullopt, bob, Identity::Device},
        {"FirstLoginOfANewDevice", LoginOf("device-x"), std::nullopt, std::nullopt, Identity::New},
        {"TokenFromANewDevice", returning(1, 0, "token-alice"), alice, std::nullopt,
         Identity::Token},
        {"TokenWinsOverTheDevicesUser", returning(1, 0, "token-alice"), alice, bob,
         Identity::Token},
        {"WrongTokenGivesTheDevicesUser", returning(1, 0, "token-bob"), alice, bob,
         Identity::Device},
        {"WrongSlotGivesTheDevicesUser", returning(1, 7, "token-alice"), alice, bob,
         Identity::Device},
        {"TokenPrefixIsNoMatch", returning(1, 0, "token-ali"), alice, std::nullopt, Identity::New},
        {"UnknownIdOnANewDevice", returning(9999, 0, "token-alice"), std::nullopt, std::nullopt,
         Identity::New},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(server::Settle(c.login, c.named, c.ofDevice), c.expected);
    }
}

} // namespace
