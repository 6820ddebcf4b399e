/*
 * Answers the login and the exchange poll from the storage. A login passes the version gate, the
 * full read and the device proof before the storage is touched. SettleUser then finds or creates
 * the user, and only once the session hash and the newest exchange time are also at hand does
 * HandleLogin mark the session and write the reply. That mark is what lets the dispatcher pass
 * LoggedInOnly requests such as the poll.
 */
#include "server/LobbyHandlers.h"

#include "protocol/messages/CheckMarket.h"
#include "protocol/messages/GetUserInfo.h"
#include "server/EpochTime.h"
#include "server/Secrets.h"

namespace server {

namespace {

using protocol::EnumBadCommand;
using protocol::EnumRpc;

/// Login tokens and session hashes: 128 bits from the OS random source.
constexpr std::size_t SecretBytes = 16;

using protocol::messages::GetUserInfoRequest;

/// How a login settled on its user, for the log line.
enum class Identity { Token, Device, New };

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

/// The stored user the request names with id, slot and token, when all three match.
std::optional<UserRecord> UserByToken(const GetUserInfoRequest& login, Storage& storage) {
    // A negative id skips the lookup, and SettleUser goes on to the device.
    if (login.userId < 0) {
        return std::nullopt;
    }
    std::optional<UserRecord> user = storage.FindUser(login.userId);
    // A wrong slot or token is no error here: it counts as no match, and the device decides next.
    if (user && user->slot == login.slot && SecretsEqual(user->loginToken, login.token)) {
        return user;
    }
    return std::nullopt;
}

/// The user this login is: by token, else the device's, else a new one; std::nullopt when the
/// storage failed.
std::optional<std::pair<UserRecord, Identity>> SettleUser(const GetUserInfoRequest& login,
                                                          Storage& storage) {
    if (auto user = UserByToken(login, storage)) {
        return std::pair{*user, Identity::Token};
    }
    if (auto user = storage.FindUserByDevice(login.deviceId)) {
        return std::pair{*user, Identity::Device};
    }
    // No user can mean an unknown device or a failed lookup, and the error text tells them apart.
    // Going on after a failure could try to create a second user for a known device.
    if (!storage.LastError().empty()) {
        return std::nullopt;
    }
    const std::optional<std::string> token = RandomHex(SecretBytes);
    if (!token) {
        return std::nullopt;
    }
    const auto created = storage.CreateUser(login.deviceId, *token,
                                            SecondsSince2010(std::chrono::system_clock::now()));
    if (!created) {
        return std::nullopt;
    }
    return std::pair{*created, Identity::New};
}

} // namespace

Outcome HandleLogin(Request& request, HandlerServices& services) {
    // The version comes first and decides the rest: an older client's fields may differ.
    const auto version = GetUserInfoRequest::ReadVersion(request.payload);
    // With a minimum of 5, version 4 is refused and 5 goes on. An unreadable version passes this
    // test and ends as Malformed at the full read.
    if (version && *version < services.config.minClientVersion) {
        services.logger.Info("login refused peer=" + request.session.address + ": client version " +
                             std::to_string(*version) + " below " +
                             std::to_string(services.config.minClientVersion));
        return Outcome::Refuse(EnumBadCommand::BadVersion);
    }
    const auto read = GetUserInfoRequest::Read(request.payload);
    if (!read) {
        return Outcome::Malformed();
    }
    const GetUserInfoRequest& login = *read;

    // An empty id is refused even with a matching proof, since all clients sending one would
    // otherwise settle on the same user.
    if (login.deviceId.empty() ||
        !SecretsEqual(login.deviceProof,
                      DeviceProof(services.config.deviceProofSalt, login.deviceId))) {
        services.logger.Info("login refused peer=" + request.session.address +
                             ": wrong device proof");
        return Outcome::Refuse(EnumBadCommand::BadData);
    }

    const auto settled = SettleUser(login, services.storage);
    const std::optional<std::string> sessionHash = RandomHex(SecretBytes);
    // If only the session hash is missing, a user just created stays stored, and the next login
    // finds it by its device.
    if (!settled || !sessionHash) {
        services.logger.Error("login failed peer=" + request.session.address + ": " +
                              (settled ? "no random source" : services.storage.LastError()));
        return Outcome::Refuse(EnumBadCommand::InnerError);
    }
    // Read before the session changes, so a failure here doesn't leave the peer logged in without
    // a reply.
    const std::optional<std::int32_t> newestExchange = services.storage.NewestExchangeUpdateTime();
    if (!newestExchange) {
        services.logger.Error("login failed peer=" + request.session.address + ": " +
                              services.storage.LastError());
        return Outcome::Refuse(EnumBadCommand::InnerError);
    }

    const auto& [user, identity] = *settled;
    Session& session = request.session;
    // No refusal follows from here on. Login is open to anyone, so a second one on the same
    // session overwrites the user and the hash.
    session.loggedIn = true;
    session.userId = user.userId;
    session.sessionHash = *sessionHash;

    // The token sent is the stored one, also after a login by device, so the app can name its user
    // by token next time.
    protocol::messages::GetUserInfoReply{.userId = user.userId,
                                         .slot = user.slot,
                                         .sessionHash = session.sessionHash,
                                         .newestExchangeStamp = *newestExchange,
                                         .serverVersion = services.config.protocolVersion,
                                         .token = user.loginToken}
        .Write(request.reply);

    services.logger.Info("login peer=" + session.address + " user=" + std::to_string(user.userId) +
                         " by=" + Describe(identity) + " version=" + std::to_string(login.version));
    return Outcome::Reply();
}

// Has no login check of its own; it relies on being registered as LoggedInOnly.
Outcome HandleCheckMarket(Request& request, HandlerServices& services) {
    const std::optional<std::int32_t> newest = services.storage.NewestExchangeUpdateTime();
    if (!newest) {
        services.logger.Error("CheckMarket failed peer=" + request.session.address + ": " +
                              services.storage.LastError());
        return Outcome::Refuse(EnumBadCommand::InnerError);
    }
    protocol::messages::CheckMarketReply{*newest}.Write(request.reply);
    return Outcome::Reply();
}

// The lambdas hold the services by reference, so the services must outlive the dispatcher.
void RegisterLobbyHandlers(Dispatcher& dispatcher, HandlerServices& services) {
    // Must be open to anyone: otherwise Dispatch would answer each login with TooEarly and no
    // session could get past it.
    dispatcher.Register(EnumRpc::GetUserInfo, Dispatcher::Access::Anyone,
                        [&services](Request& r) { return HandleLogin(r, services); });
    dispatcher.Register(EnumRpc::CheckMarket, Dispatcher::Access::LoggedInOnly,
                        [&services](Request& r) { return HandleCheckMarket(r, services); });
}

} // namespace server
