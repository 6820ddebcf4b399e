/*
 * Plays a second player by sending one request at a time and blocking until its reply arrives or
 * the time limit passes. The constructor registers the reply handlers, connects and logs in; List,
 * Delete and Bump then each write a message and pass it to Ask. The handlers leave their results
 * in mReplyType and mListed, which Ask and List clear before sending, so an old reply is never
 * taken for a new one.
 */
#include "SellerPeer.h"

#include "lobby/NetworkableConfig.h"
#include "protocol/messages/GetUserInfo.h"
#include "protocol/messages/MarketItemAdd.h"
#include "protocol/messages/RequestShapes.h"
#include "shell/BuildSettings.h"
#include "shell/GameManager.h"

#include <QCoreApplication>
#include <chrono>
#include <thread>

namespace lobbytest {

namespace {
constexpr auto kLimit = std::chrono::seconds(3);

/// Polls every client (the app's too) until `done` holds; false at the limit.
template <class Done> bool PollUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + kLimit;
    while (!done()) {
        // Checked only after `done` has failed, so a condition that holds at the last moment still
        // counts.
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        // The app's client has to be served as well, because its own frame loop does not run
        // during this wait.
        engine::NetworkClient::PollAll();
        QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
} // namespace

protocol::messages::MarketOffer SellerPeer::Offer(qint64 might) {
    protocol::messages::MarketOffer offer;
    offer.mMight = might;
    offer.mPrice = 1;
    offer.mInfo = "Castle " + std::to_string(might);
    return offer;
}

SellerPeer::SellerPeer(std::uint16_t port, const QString& device) {
    using protocol::EnumRpc;
    mClient.SetConnectedHandler([this] { mConnected = true; });
    // BadCommand is among them so that a refusal ends the wait at once instead of after three
    // seconds. The handlers keep `this`, so the object must stay where it was built.
    for (const EnumRpc type : {EnumRpc::GetUserInfo, EnumRpc::MarketItemSellerUp,
                               EnumRpc::MarketItemSellerDelete, EnumRpc::BadCommand}) {
        mClient.RegisterHandler(type, [this, type](protocol::Reader&) { mReplyType = type; });
    }
    mClient.RegisterHandler(EnumRpc::MarketItemAdd, [this](protocol::Reader& in) {
        mReplyType = EnumRpc::MarketItemAdd;
        const auto reply = protocol::messages::MarketItemAddReply::Read(in);
        // An unreadable reply or a negative slot means that nothing was listed.
        mListed = reply && reply->slot >= 0 ? std::optional(Listed{reply->slot, reply->uniqueId})
                                            : std::nullopt;
    });
    if (!mClient.Connect("127.0.0.1", port) || !PollUntil([this] { return mConnected; })) {
        return;
    }
    protocol::messages::GetUserInfoRequest login;
    login.version = NetworkableConfig::Version;
    login.deviceId = device.toStdString();
    login.deviceProof =
        GameManager::GetMd5Hash(BuildSettings::Current().mDeviceProofSalt + device).toStdString();
    protocol::Writer out;
    mReady = login.Write(out) && Ask(out, EnumRpc::GetUserInfo);
}

bool SellerPeer::Ask(const protocol::Writer& writer, protocol::EnumRpc type) {
    mReplyType.reset();
    // Any registered reply ends the wait, but only the expected type counts as success.
    return mClient.Send(writer) && PollUntil([this] { return mReplyType.has_value(); }) &&
           mReplyType == type;
}

std::optional<SellerPeer::Listed> SellerPeer::List(const protocol::messages::MarketOffer& offer) {
    protocol::Writer out;
    mListed.reset();
    if (!protocol::messages::MarketItemAddRequest{.offer = offer}.Write(out) ||
        !Ask(out, protocol::EnumRpc::MarketItemAdd)) {
        return std::nullopt;
    }
    // Can still be empty after a proper reply, when its slot was negative.
    return mListed;
}

bool SellerPeer::Delete(const Listed& offer) {
    protocol::Writer out;
    return protocol::messages::MarketItemSellerDeleteRequest{offer.slot, offer.uniqueId}.Write(
               out) &&
           Ask(out, protocol::EnumRpc::MarketItemSellerDelete);
}

bool SellerPeer::Bump(const Listed& offer) {
    protocol::Writer out;
    return protocol::messages::MarketItemSellerUpRequest{offer.slot, offer.uniqueId}.Write(out) &&
           Ask(out, protocol::EnumRpc::MarketItemSellerUp);
}

} // namespace lobbytest
