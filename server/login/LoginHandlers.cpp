#include "server/login/LoginHandlers.h"

#include "protocol/messages/GetUserInfo.h"
#include "server/EpochTime.h"
#include "server/Secrets.h"
#include "server/login/LoginRules.h"

namespace server {

namespace {

using protocol::EnumBadCommand;
using protocol::messages::GetUserInfoReply;
using protocol::messages::GetUserInfoRequest;

/// Login tokens and session hashes: 128 bits from the OS random source.
constexpr std::size_t SecretBytes = 16;

const char* Describe(Identity identity) {
    switch (identity) {
    case Identity::Token:
        return "token";
    case Identity::Device:
        return "device";
    case Identity::New:
        return "new";
    }
    return "?";
}

struct SettledUser {
    UserRecord user;
    Identity identity;
};

/// Looks up what `Settle` needs and carries out its decision, creating the user of a new device.
/// std::nullopt, with `why` set, when the store or the random source failed.
std::optional<SettledUser> SettleUser(const GetUserInfoRequest& login, UserStore& users,
                                      std::string& why) {
    std::optional<UserRecord> named;
    if (login.userId >= 0) {
        named = users.FindUser(login.userId);
    }
    const std::optional<UserRecord> ofDevice =
        users.LastError().empty() ? users.FindUserByDevice(login.deviceId) : std::nullopt;
    if (!users.LastError().empty()) {
        why = users.LastError();
        return std::nullopt;
    }
    switch (Settle(login, named, ofDevice)) {
    case Identity::Token:
        return SettledUser{*named, Identity::Token};
    case Identity::Device:
        return SettledUser{*ofDevice, Identity::Device};
    case Identity::New:
        break;
    }
    const std::optional<std::string> token = RandomHex(SecretBytes);
    if (!token) {
        why = "no random source";
        return std::nullopt;
    }
    const auto created = users.CreateUser(login.deviceId, *token,
                                          SecondsSince2010(std::chrono::system_clock::now()));
    if (!created) {
        why = users.LastError();
        return std::nullopt;
    }
    return SettledUser{*created, Identity::New};
}

} // namespace

Outcome HandleLogin(Request& request, const FeatureServices& services) {
    const ServerConfig& config = services.config;
    Session& session = request.session;

    const auto version = GetUserInfoRequest::ReadVersion(request.payload);
    const auto login = request.Read<GetUserInfoRequest>();
    switch (Admit(version, login, {config.minClientVersion, config.deviceProofSalt})) {
    case Admission::Unreadable:
        return Outcome::Malformed();
    case Admission::OldClient:
        services.logger.Info("login refused peer=" + session.address + ": client version " +
                             std::to_string(*version) + " below " +
                             std::to_string(config.minClientVersion));
        return Outcome::Refuse(EnumBadCommand::BadVersion);
    case Admission::BadDeviceId:
        services.logger.Info("login refused peer=" + session.address + ": unusable device id");
        return Outcome::Refuse(EnumBadCommand::BadData);
    case Admission::WrongProof:
        services.logger.Info("login refused peer=" + session.address + ": wrong device proof");
        return Outcome::Refuse(EnumBadCommand::BadData);
    case Admission::Admitted:
        break;
    }

    const auto fail = [&](const std::string& why) {
        services.logger.Error("login failed peer=" + session.address + ": " + why);
        return Outcome::Refuse(EnumBadCommand::InnerError);
    };
    std::string why;
    const std::optional<SettledUser> settled = SettleUser(*login, services.users, why);
    if (!settled) {
        return fail(why);
    }
    const std::optional<std::string> sessionHash = RandomHex(SecretBytes);
    if (!sessionHash) {
        return fail("no random source");
    }
    const std::optional<std::int32_t> newestStamp = services.exchange.NewestUpdateStamp();
    if (!newestStamp) {
        return fail(services.exchange.LastError());
    }

    const UserRecord& user = settled->user;
    session.loggedIn = true;
    session.userId = user.userId;
    session.sessionHash = *sessionHash;
    GetUserInfoReply{.userId = user.userId,
                     .slot = user.slot,
                     .sessionHash = session.sessionHash,
                     .newestExchangeStamp = *newestStamp,
                     .serverVersion = config.protocolVersion,
                     .token = user.loginToken}
        .Write(request.reply);

    services.logger.Info("login peer=" + session.address + " user=" + std::to_string(user.userId) +
                         " by=" + Describe(settled->identity) +
                         " version=" + std::to_string(login->version));
    return Outcome::Reply();
}

void RegisterLoginHandlers(Dispatcher& dispatcher, const FeatureServices& services) {
    dispatcher.Register(protocol::EnumRpc::GetUserInfo, Dispatcher::Access::Anyone,
                        [services](Request& r) { return HandleLogin(r, services); });
}

} // namespace server
