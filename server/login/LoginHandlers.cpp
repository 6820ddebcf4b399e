/*
 * Answers a client's login: `HandleLogin` has the request admitted, lets `SettleUser` find or
 * create the user, draws a fresh session hash, and then fills in the session and the reply.
 * `SettleUser` hands `OverNewUserLimits` to the store as the check that decides whether a new user
 * may be made. Each step that can fail yields an Outcome that ends the login, and the session is
 * changed only after the last of them.
 */
#include "server/login/LoginHandlers.h"

#include "protocol/messages/GetUserInfo.h"
#include "server/EpochTime.h"
#include "server/HandlerOutcomes.h"
#include "server/Secrets.h"
#include "server/login/LoginRules.h"

#include <variant>

namespace server {

namespace {

using protocol::EnumBadCommand;
using protocol::messages::GetUserInfoReply;
using protocol::messages::GetUserInfoRequest;

/// Login tokens and session hashes: 128 bits from the OS random source.
constexpr std::size_t SecretBytes = 16;

// Gives the word for the log line; the last return is reached only by a value outside the cases.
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

// The user a login ends up with and how it was found; `identity` goes no further than the log.
struct SettledUser {
    UserRecord user;
    Identity identity;
};

/// The window of the limit on new users from all addresses.
constexpr std::int32_t MinuteSeconds = 60;

/// The refusal of a new user from the request's address at `now` over the limits on new users
/// (counted by the store); std::nullopt when it may be made.
std::optional<Outcome> OverNewUserLimits(const Request& request, const FeatureServices& services,
                                         std::int32_t now) {
    const ServerConfig& config = services.config;
    // For `now` = 1000 the window starts at 941, and 941 to 1000 are 60 seconds with both ends
    // counted.
    const auto lastMinute = services.users.AllNewUsersSince(now - MinuteSeconds + 1);
    if (!lastMinute) {
        return StoreFailed("login", request, services, lastMinute.Error());
    }
    // Reaching the limit already refuses: with a limit of 5, a count of 4 passes and a count of 5
    // does not.
    if (*lastMinute >= std::int64_t{config.newUsersPerMinute}) {
        return OverLimit("new users per minute",
                         std::to_string(config.newUsersPerMinute) + " in a minute", services);
    }
    const std::string& address = request.session.host;
    const auto lastHour = services.users.NewUsersSince(address, HourlyQuota::WindowStart(now));
    if (!lastHour) {
        return StoreFailed("login", request, services, lastHour.Error());
    }
    if (!HourlyQuota::Allows(*lastHour, config.newUsersPerAddressPerHour)) {
        return OverLimit("new users per address",
                         std::to_string(config.newUsersPerAddressPerHour) + " in an hour from " +
                             address,
                         services);
    }
    return std::nullopt;
}

/// Looks up what `Settle` needs and carries out its decision, creating the user of a new device
/// within the limits on new users. The outcome that stands for the login when it cannot go on: a
/// store or the random source failed, or a limit refused the new user.
std::variant<SettledUser, Outcome> SettleUser(const GetUserInfoRequest& login,
                                              const Request& request,
                                              const FeatureServices& services) {
    UserStore& users = services.users;
    // Starts as a successful lookup that found nobody, so a login with a negative user id skips
    // the query and is not mistaken for a store failure.
    StoreResult<std::optional<UserRecord>> named = std::optional<UserRecord>();
    if (login.userId >= 0) {
        named = users.FindUser(login.userId);
    }
    if (!named) {
        return StoreFailed("login", request, services, named.Error());
    }
    // Looked up even when the user id was found, because `Settle` weighs both results.
    const auto ofDevice = users.FindUserByDevice(login.deviceId);
    if (!ofDevice) {
        return StoreFailed("login", request, services, ofDevice.Error());
    }
    // The double dereferences below go through the StoreResult and then the optional, so `Settle`
    // must answer Token or Device only when that lookup found a user.
    switch (Settle(login, *named, *ofDevice)) {
    case Identity::Token:
        return SettledUser{**named, Identity::Token};
    case Identity::Device:
        return SettledUser{**ofDevice, Identity::Device};
    case Identity::New:
        break;
    }
    const std::optional<std::string> token = RandomHex(SecretBytes);
    if (!token) {
        return StoreFailed("login", request, services,
                           {StoreError::Kind::Failed, "no random source"});
    }
    // Read once, so the limits and the new user's creation use the same second.
    const std::int32_t now = services.nowSeconds();
    std::optional<Outcome> refused;
    // The check can only answer yes or no, so the Outcome that explains a no is kept in `refused`.
    // That is either a limit reached or a failure to read the counts.
    const auto created = users.CreateUser(login.deviceId, *token, now, request.session.host, [&] {
        refused = OverNewUserLimits(request, services, now);
        return !refused;
    });
    if (!created) {
        return StoreFailed("login", request, services, created.Error());
    }
    // An empty result means that the check said no, and then `refused` has been set.
    if (!*created) {
        return *refused;
    }
    return SettledUser{**created, Identity::New};
}

} // namespace

// Logs in the session and writes the reply, or returns the Outcome that refuses the request.
Outcome HandleLogin(Request& request, const FeatureServices& services) {
    const ServerConfig& config = services.config;
    Session& session = request.session;

    // The version is read separately from the whole request, so `Admit` can judge it even when the
    // rest does not read.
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
        // This case and the wrong proof below give the client the same answer; only the log tells
        // them apart.
        services.logger.Info("login refused peer=" + session.address + ": unusable device id");
        return Outcome::Refuse(EnumBadCommand::BadData);
    case Admission::WrongProof:
        services.logger.Info("login refused peer=" + session.address + ": wrong device proof");
        return Outcome::Refuse(EnumBadCommand::BadData);
    case Admission::Admitted:
        break;
    }

    // `login` may be dereferenced from here on, since a request that could not be read must not
    // come back as Admitted.
    const auto settledOrNot = SettleUser(*login, request, services);
    if (const Outcome* refused = std::get_if<Outcome>(&settledOrNot)) {
        return *refused;
    }
    const SettledUser& settled = std::get<SettledUser>(settledOrNot);
    // Drawn before the session is touched, so a failure here does not leave it half logged in.
    const std::optional<std::string> sessionHash = RandomHex(SecretBytes);
    if (!sessionHash) {
        return StoreFailed("login", request, services,
                           {StoreError::Kind::Failed, "no random source"});
    }

    const UserRecord& user = settled.user;
    session.loggedIn = true;
    session.userId = user.userId;
    session.sessionHash = *sessionHash;
    // The session keeps the same hash that the client is sent. The token comes from the user
    // record, whichever way the user was found.
    GetUserInfoReply{.userId = user.userId,
                     .slot = user.slot,
                     .sessionHash = session.sessionHash,
                     .newestExchangeStamp = services.exchange.NewestUpdateStamp(),
                     .serverVersion = config.protocolVersion,
                     .token = user.loginToken}
        .Write(request.reply);

    services.logger.Info("login peer=" + session.address + " user=" + std::to_string(user.userId) +
                         " by=" + Describe(settled.identity) +
                         " version=" + std::to_string(login->version));
    return Outcome::Reply();
}

// Open to anyone, because a client has not logged in yet when it sends this request. The handler
// holds its own copy of `services`, but the stores that copy refers to must outlive the
// dispatcher's use of it.
void RegisterLoginHandlers(Dispatcher& dispatcher, const FeatureServices& services) {
    dispatcher.Register(protocol::EnumRpc::GetUserInfo, Dispatcher::Access::Anyone,
                        [services](Request& r) { return HandleLogin(r, services); });
}

} // namespace server
