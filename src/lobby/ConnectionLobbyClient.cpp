/*
 * Runs one attempt at a lobby connection. The constructor registers the handlers, ConnectToServer
 * opens the transport, and the Send methods write requests to it; replies are decoded here and
 * passed to mEvents or to the page interfaces, which are skipped while unset. DisconnectInstance
 * takes ownership of a finished attempt and parks it in sDisconnected, and Update must keep being
 * called to shut it down and free it. mEvents is used without a check, so it has to outlive the
 * attempt's handlers.
 */
#include "lobby/ConnectionLobbyClient.h"

#include "engine/Platform.h"
#include "lobby/MarketReplies.h"
#include "protocol/messages/BadCommand.h"
#include "protocol/messages/CheckMarket.h"
#include "protocol/messages/ColliseumTeams.h"
#include "protocol/messages/ExistTranslate.h"
#include "protocol/messages/Fix.h"
#include "protocol/messages/GetUserInfo.h"
#include "protocol/messages/MarketItemFirst.h"
#include "protocol/messages/MarketItemSeller.h"
#include "protocol/messages/TeamsLike.h"
#include "protocol/messages/Translate.h"
#include "shell/BuildSettings.h"
#include "shell/GameManager.h"

using protocol::EnumBadCommand;
using protocol::EnumRpc;

namespace {
// Added to the frame clock when a connected client is dropped: one dropped at 10000 is released by
// the first Update that sees 10500 or more.
constexpr qint64 kReleaseDelayMs = 500;

std::string Utf8(const QString& text) {
    return text.toStdString();
}
QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

/// Words-table message shown for a server error code.
int ServerErrorMessage(qint32 code) {
    switch (static_cast<EnumBadCommand>(code)) {
    case EnumBadCommand::BadData:
        return 83;
    case EnumBadCommand::ServerIsBusy:
        return 84;
    // Codes without a message of their own end here, among them InnerError, which BadCommand uses
    // for a reply it can't read.
    default:
        return 82;
    }
}

transport::TransportSettings ConnectionConfig() {
    transport::TransportSettings settings;
    // Only the timeout comes from the build settings; the other transport settings keep their
    // defaults.
    settings.timeoutMs = static_cast<std::uint32_t>(BuildSettings::Current().mLobbyTimeoutMs);
    return settings;
}
} // namespace

ConnectionLobbyClient::ConnectionLobbyClient(qint32 id, LobbyAttemptEvents* events)
    : mId(id), mEvents(events), mTransport(std::make_unique<engine::NetworkClient>(
                                    ConnectionConfig(), NetworkableConfig::MaxConnections)) {
    RegisterHandlers();
}

ConnectionLobbyClient::~ConnectionLobbyClient() = default;

// Most of these handlers capture this, so the client must stay at one address while they are
// registered. Ownership therefore moves by unique_ptr, which leaves the object where it is.
void ConnectionLobbyClient::RegisterHandlers() {
    mTransport->SetConnectedHandler([this] { OnConnectLobby(); });
    mTransport->SetDisconnectedHandler([this] { OnDisconnectLobby(); });
    // An error ends the attempt exactly as a disconnect does, and its text is not passed on.
    mTransport->SetErrorHandler([this](const std::string&) { OnDisconnectLobby(); });
    mTransport->RegisterHandler(EnumRpc::GetUserInfo,
                                [this](protocol::Reader& reader) { GetUserInfo(reader); });
    mTransport->RegisterHandler(EnumRpc::BadCommand,
                                [this](protocol::Reader& reader) { BadCommand(reader); });
    mTransport->RegisterHandler(EnumRpc::Fix, [this](protocol::Reader& reader) { Fix(reader); });
    mTransport->RegisterHandler(EnumRpc::CheckMarket,
                                [this](protocol::Reader& reader) { CheckMarket(reader); });
    mTransport->RegisterHandler(EnumRpc::ColliseumTeams,
                                [this](protocol::Reader& reader) { ColliseumTeams(reader); });
    mTransport->RegisterHandler(EnumRpc::Translate,
                                [this](protocol::Reader& reader) { Translate(reader); });
    mTransport->RegisterHandler(EnumRpc::ExistTranslate,
                                [this](protocol::Reader& reader) { ExistTranslate(reader); });
    for (const MarketReplies::Route& route : MarketReplies::Routes) {
        // Captures the route's function but not the client. sMarketPages is looked up when a reply
        // arrives, so it may be set or changed after registration.
        mTransport->RegisterHandler(route.type, [handle = route.handle](protocol::Reader& reader) {
            if (sMarketPages) {
                handle(reader, *sMarketPages);
            }
        });
    }
}

void ConnectionLobbyClient::UnregisterHandlers() {
    mTransport->UnregisterHandlers();
}

bool ConnectionLobbyClient::IsTransportConnected() const {
    return mTransport->IsConnected();
}

void ConnectionLobbyClient::ConnectToServer() {
    // Set before Connect, so that a callback raised during the call would already find the new
    // state.
    mState = EnumConnectionState::Connection;
    const BuildSettings& settings = BuildSettings::Current();
    // The id picks the port: with a base port of 7000, attempt 2 connects to 7002. The sum must
    // stay within 65535, because the cast to 16 bits would wrap a larger one to a different port.
    mTransport->Connect(Utf8(settings.mLobbyServerHost),
                        static_cast<std::uint16_t>(settings.mLobbyBasePort + mId));
}

bool ConnectionLobbyClient::SendWriter(const protocol::Writer& writer) {
    // Nothing is queued for later: a request made before the connection is up is dropped, and the
    // caller has to send it again.
    if (!mTransport->IsConnected()) {
        return false;
    }
    return mTransport->Send(writer);
}

// Messages share mWriter, so one is written and handed to the transport before the next begins.
// Nothing here clears the writer, which leaves it to each message's Write to start it afresh. If
// Write fails, the transport is not called.
template <typename Message> bool ConnectionLobbyClient::Send(const Message& message) {
    return message.Write(mWriter) && SendWriter(mWriter);
}

void ConnectionLobbyClient::SendGetUserInfo(const UserInfoClient& stored, const QString& token) {
    const QString device = engine::DeviceId();
    protocol::messages::GetUserInfoRequest request;
    request.version = NetworkableConfig::Version;
    request.deviceId = Utf8(device);
    // The hash covers the salt followed by the device id. The order matters, as swapping the two
    // gives a different proof.
    request.deviceProof =
        Utf8(GameManager::GetMd5Hash(BuildSettings::Current().mDeviceProofSalt + device));
    request.userId = stored.mUserId;
    request.slot = stored.mIdInArray;
    request.token = Utf8(token);
    // The result is dropped, so a caller gets no sign that the login was not sent. Call this once
    // the transport is connected.
    Send(request);
}

void ConnectionLobbyClient::SendCheckMarket() {
    Send(protocol::messages::CheckMarketRequest{});
}

// For this and the other sends that return bool, true means that the request was written and the
// transport took it. The answer comes later, through a handler set in RegisterHandlers.
bool ConnectionLobbyClient::SendMarketItemFirst() {
    return Send(protocol::messages::MarketItemFirstRequest{});
}

bool ConnectionLobbyClient::SendMarketItemNext(qint32 slot, qint32 uniqueId) {
    return Send(protocol::messages::MarketItemNextRequest{slot, uniqueId});
}

bool ConnectionLobbyClient::SendMarketItemInfo(qint32 slot, qint32 uniqueId) {
    return Send(protocol::messages::MarketItemInfoRequest{slot, uniqueId});
}

bool ConnectionLobbyClient::SendMarketItem(qint32 slot, qint32 uniqueId) {
    return Send(protocol::messages::MarketItemRequest{slot, uniqueId});
}

bool ConnectionLobbyClient::SendMarketItemAdd(const MarketItem& item) {
    // The item writes itself instead of going through a message struct, so Send is bypassed, but
    // the same two conditions apply: a successful write, then a connected transport.
    return item.WriteAdd(mWriter) && SendWriter(mWriter);
}

bool ConnectionLobbyClient::SendMarketItemEdit(qint32 slot, qint32 uniqueId) {
    return Send(protocol::messages::MarketItemEditRequest{slot, uniqueId});
}

bool ConnectionLobbyClient::SendMarketItemSeller(qint32 cursor) {
    return Send(protocol::messages::MarketItemSellerRequest{cursor});
}

bool ConnectionLobbyClient::SendMarketItemSellerUp(qint32 slot, qint32 uniqueId) {
    return Send(protocol::messages::MarketItemSellerUpRequest{slot, uniqueId});
}

bool ConnectionLobbyClient::SendMarketItemSellerDelete(qint32 slot, qint32 uniqueId) {
    return Send(protocol::messages::MarketItemSellerDeleteRequest{slot, uniqueId});
}

bool ConnectionLobbyClient::SendColliseumTeams(qint64 enemy, bool isNotDonate) {
    return Send(protocol::messages::ColliseumTeamsRequest{enemy, isNotDonate});
}

bool ConnectionLobbyClient::SendTeamsLike(qint64 enemy, qint64 team, bool isDonate, bool isLike) {
    // A team can't be voted on as a counter to itself. Equal ids give the same false as a failed
    // send, so a caller that must tell them apart has to compare the ids first.
    if (enemy == team) {
        return false;
    }
    return Send(protocol::messages::TeamsLike{enemy, team, isDonate, isLike});
}

bool ConnectionLobbyClient::SendFix(qint32 page, qint32 itemId, qint32 language,
                                    const QString& text) {
    return Send(protocol::messages::FixRequest{page, itemId, language, Utf8(text)});
}

bool ConnectionLobbyClient::SendAcademyItemFix(
    const protocol::messages::AcademyItemFixRequest& request) {
    return Send(request);
}

bool ConnectionLobbyClient::SendTranslate(qint32 language, qint32 section, qint32 entry,
                                          const QString& text) {
    return Send(protocol::messages::TranslateRequest{language, section, entry, Utf8(text)});
}

bool ConnectionLobbyClient::SendExistTranslate(qint32 language, qint32 section, qint32 entry) {
    return Send(protocol::messages::ExistTranslateRequest{language, section, entry});
}

void ConnectionLobbyClient::OnConnectLobby() {
    mEvents->ConnectionConnect(this);
}

void ConnectionLobbyClient::OnDisconnectLobby() {
    // Handlers are removed before the loss is reported, so replies are no longer routed to this
    // attempt once its owner has been told.
    UnregisterHandlers();
    mEvents->ConnectionDisconnect(this);
}

void ConnectionLobbyClient::GetUserInfo(protocol::Reader& reader) {
    const auto reply = protocol::messages::GetUserInfoReply::Read(reader);
    // An unreadable reply raises no event and leaves mUserInfo as it was.
    if (!reply) {
        return;
    }
    UserInfoClient info;
    info.mUserId = reply->userId;
    info.mIdInArray = reply->slot;
    info.mSessionHash = FromUtf8(reply->sessionHash);
    info.mLastMarketUpdateTime = reply->newestExchangeStamp;
    info.mServerVersion = reply->serverVersion;
    // Stored before the event, because the event carries only this client and the token; the
    // receiver finds the other login data here.
    mUserInfo = info;
    // The login token is optional: an older server ends the reply before it.
    mEvents->ConnectionUserInfo(this, FromUtf8(reply->token.value_or(std::string())));
}

void ConnectionLobbyClient::BadCommand(protocol::Reader& reader) {
    const auto code = protocol::messages::BadCommand::Read(reader);
    // A reply that can't be read counts as InnerError, so the user still gets the general message
    // 82. Of the readable codes, BadVersion has its own event, BadVersionNonCritical is ignored,
    // and the others become a message number: BadData, for example, reaches OnServerError as 83.
    const EnumBadCommand value = code ? code->code : EnumBadCommand::InnerError;
    if (value == EnumBadCommand::BadVersion) {
        mEvents->ConnectionBadVersion(this);
        return;
    }
    if (value == EnumBadCommand::BadVersionNonCritical) {
        return;
    }
    mEvents->OnServerError(ServerErrorMessage(static_cast<qint32>(value)));
}

void ConnectionLobbyClient::CheckMarket(protocol::Reader& reader) {
    // A reply that doesn't read is dropped without an event.
    if (const auto reply = protocol::messages::CheckMarketReply::Read(reader)) {
        mEvents->OnCheckMarket(reply->newestStamp);
    }
}

void ConnectionLobbyClient::ColliseumTeams(protocol::Reader& reader) {
    const auto reply = protocol::messages::ColliseumTeamsReply::Read(reader);
    if (!reply || !sColliseumPage) {
        return;
    }
    QList<ColliseumTeam> teams;
    for (const protocol::messages::CounterLineup& counter : reply->counters) {
        // The reply names the enemy once, and it is copied into each entry. Members left out here
        // keep the defaults of ColliseumTeam, which the page counts on for the vote state and
        // mTotal. The server's order is kept.
        teams.append({.mEnemy = reply->enemy,
                      .mTeam = counter.team,
                      .mLikes = counter.likes,
                      .mDislikes = counter.dislikes});
    }
    sColliseumPage->OnTeamsLoaded(reply->enemy, std::move(teams));
}

void ConnectionLobbyClient::Fix(protocol::Reader&) {
    // The reply's payload is not read: it only says the report was kept.
    if (sOnFixKept) {
        sOnFixKept();
    }
}

void ConnectionLobbyClient::Translate(protocol::Reader&) {
    // An acknowledgement: nothing in it is read.
    if (sTranslatePage) {
        sTranslatePage->OnTranslateStored();
    }
}

void ConnectionLobbyClient::ExistTranslate(protocol::Reader& reader) {
    const auto reply = protocol::messages::ExistTranslateReply::Read(reader);
    // A reply that does not read still answers the question (with nothing submitted), so the page
    // leaves its busy overlay and falls back to the shipped text.
    if (sTranslatePage) {
        sTranslatePage->ExistTranslate(reply ? FromUtf8(reply->text) : QString());
    }
}

void ConnectionLobbyClient::DisconnectInstance(std::unique_ptr<ConnectionLobbyClient> client) {
    if (!client) {
        return;
    }
    // A client that isn't connected keeps this time unchanged, so the next Update releases it
    // without a delay.
    qint64 releaseAt = GameManager::sMilliseconds;
    if (client->IsTransportConnected()) {
        client->mState = EnumConnectionState::Disconnected;
        // Removed before Disconnect, so that replies still under way are not handled for a client
        // that has been given up.
        client->UnregisterHandlers();
        client->mTransport->Disconnect();
        releaseAt += kReleaseDelayMs;
    }
    // Even an attempt whose transport already closed is released from the frame step, not here:
    // this may run inside one of its own handlers.
    sDisconnected.push_back({std::move(client), releaseAt});
}

bool ConnectionLobbyClient::Update() {
    const qint64 now = GameManager::sMilliseconds;
    // The predicate also does the work: erase_if calls it once for each entry, and an entry that
    // returns true is then destroyed together with its client. Nothing reached from Shutdown may
    // add to sDisconnected, since that would change the list while it is being walked.
    std::erase_if(sDisconnected, [now](PendingRelease& pending) {
        if (pending.mTime > now) {
            return false;
        }
        pending.mClient->mTransport->Shutdown();
        return true;
    });
    // True once no client is waiting for release, which lets a caller find out when the last one
    // is gone.
    return sDisconnected.empty();
}
