#include "server/Features.h"

#include "server/exchange/ExchangeHandlers.h"
#include "server/login/LoginHandlers.h"

namespace server {

void RegisterFeatures(Dispatcher& dispatcher, const FeatureServices& services) {
    RegisterLoginHandlers(dispatcher, services);
    RegisterExchangeHandlers(dispatcher, services);
}

} // namespace server
