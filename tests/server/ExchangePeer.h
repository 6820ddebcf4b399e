#pragma once
// A test peer that logs in and asks the exchange's questions, for the server's exchange tests and
// the exchange benchmarks.

#include "LobbyTestSupport.h"
#include "protocol/messages/MarketItemAdd.h"
#include "protocol/messages/MarketOffer.h"

#include <optional>
#include <string>

namespace lobbytest {

/// What the server answered: the reply, read whole as `Reply`, or the code of a `BadCommand`.
/// Both are empty when nothing came in time or the reply was of another shape.
template <typename Reply> struct Answer {
    std::optional<Reply> reply;
    std::optional<protocol::EnumBadCommand> refused;
};

/// An offer the server accepts: might 1000, price 1, the text `info` and nothing else.
protocol::messages::MarketOffer OfferToList(std::string info = "Castle");

class ExchangePeer {
public:
    /// Connects to 127.0.0.1:`port` and logs in as the user of `device`.
    ExchangePeer(std::uint16_t port, const std::string& device);
    /// Connects to `host`:`port` with `settings` and logs in as the user of `device`.
    ExchangePeer(const std::string& host, std::uint16_t port, const std::string& device,
                 const transport::TransportSettings& settings);

    /// Connected and logged in.
    bool Ready() const { return mLogin.has_value(); }
    std::int32_t UserId() const { return mLogin ? mLogin->userId : -1; }
    const std::optional<LoginReply>& Login() const { return mLogin; }
    TestPeer& Peer() { return mPeer; }

    /// Sends `request` and reads the answer.
    template <typename Reply, typename Request> Answer<Reply> Ask(const Request& request) {
        protocol::Writer writer;
        request.Write(writer);
        return Read<Reply>(mPeer.Ask(writer));
    }
    /// Lists `offer` as a new offer.
    Answer<protocol::messages::MarketItemAddReply>
    List(const protocol::messages::MarketOffer& offer) {
        return Ask<protocol::messages::MarketItemAddReply>(
            protocol::messages::MarketItemAddRequest{.offer = offer});
    }

    template <typename Reply> static Answer<Reply> Read(const std::optional<ReceivedFrame>& frame) {
        Answer<Reply> answer;
        if (!frame) {
            return answer;
        }
        answer.refused = BadCommandCode(frame);
        if (frame->type == static_cast<std::int16_t>(Reply::Type)) {
            protocol::Reader in = frame->Reader();
            answer.reply = Reply::Read(in);
            if (in.Remaining() != 0) {
                answer.reply.reset();
            }
        }
        return answer;
    }

private:
    TestPeer mPeer;
    std::optional<LoginReply> mLogin;
};

} // namespace lobbytest
