#include "server/exchange/ExchangeHandlers.h"

#include "protocol/messages/CheckMarket.h"

namespace server {

Outcome HandleCheckMarket(Request& request, const FeatureServices& services) {
    const std::optional<std::int32_t> newest = services.exchange.NewestUpdateStamp();
    if (!newest) {
        services.logger.Error("CheckMarket failed peer=" + request.session.address + ": " +
                              services.exchange.LastError());
        return Outcome::Refuse(protocol::EnumBadCommand::InnerError);
    }
    protocol::messages::CheckMarketReply{*newest}.Write(request.reply);
    return Outcome::Reply();
}

void RegisterExchangeHandlers(Dispatcher& dispatcher, const FeatureServices& services) {
    dispatcher.Register(protocol::EnumRpc::CheckMarket, Dispatcher::Access::LoggedInOnly,
                        [services](Request& r) { return HandleCheckMarket(r, services); });
}

} // namespace server
