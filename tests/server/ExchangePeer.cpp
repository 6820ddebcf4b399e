/*
 * Connects and logs in a test peer while it is constructed, and makes the small offer that tests
 * list.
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

ExchangePeer::ExchangePeer(std::uint16_t port, const std::string& device)
    : ExchangePeer("127.0.0.1", port, device, {.timeoutMs = 1000}) {}

ExchangePeer::ExchangePeer(const std::string& host, std::uint16_t port, const std::string& device,
                           const transport::TransportSettings& settings)
    : mPeer(settings) {
    // Without a connection or a login reply mLogin stays empty: Ready() is false and UserId() is
    // -1.
    if (mPeer.Connect(port, host)) {
        mLogin = ReadLoginReply(mPeer.Ask(lobbytest::Login().Device(device).Build()));
    }
}

} // namespace lobbytest
