/*
 * Builds a small offer for the exchange tests and logs a peer in; without a connection no login is
 * sent, and `mLogin` stays empty.
 */
#include "ExchangePeer.h"

namespace lobbytest {

protocol::messages::MarketOffer OfferToList(std::string info) {
    protocol::messages::MarketOffer offer;
    offer.mMight = 1000;
    offer.mPrice = 1;
    offer.mInfo = std::move(info);
    return offer;
}

ExchangePeer::ExchangePeer(std::uint16_t port, const std::string& device) {
    if (mPeer.Connect(port)) {
        mLogin = ReadLoginReply(mPeer.Ask(lobbytest::Login().Device(device).Build()));
    }
}

} // namespace lobbytest
