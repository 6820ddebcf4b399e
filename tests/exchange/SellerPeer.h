#pragma once
// Another player on the exchange, for the buyer page's tests: logs in to the server on loopback as
// the user of a device of its own and lists, bumps and deletes offers, waiting for each answer
// (a few seconds at most). Its client is polled with the app's, by the frame loop's network step
// and by its own waits.
#include "engine/net/NetworkClient.h"
#include "protocol/messages/MarketOffer.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace lobbytest {

class SellerPeer {
public:
    /// An offer the server lists: might `might`, price 1 and a text.
    static protocol::messages::MarketOffer Offer(qint64 might);

    /// Connects to 127.0.0.1:`port` and logs in as the user of `device` with the proof the app's
    /// build settings give.
    SellerPeer(std::uint16_t port, const QString& device);

    bool Ready() const { return mReady; }

    struct Listed {
        qint32 slot = -1;
        qint32 uniqueId = -1;
    };
    /// Lists `offer`; none when the server refused it or did not answer.
    std::optional<Listed> List(const protocol::messages::MarketOffer& offer);
    /// Deletes or bumps the offer; false when the server did not answer so.
    bool Delete(const Listed& offer);
    bool Bump(const Listed& offer);

private:
    /// Sends what `writer` holds and waits for a reply of `type`; false on an error or silence.
    bool Ask(const protocol::Writer& writer, protocol::EnumRpc type);

    engine::NetworkClient mClient;
    bool mConnected = false;
    bool mReady = false;
    /// The type of the last reply, and what the last listing's reply said.
    std::optional<protocol::EnumRpc> mReplyType;
    std::optional<Listed> mListed;
};

} // namespace lobbytest
