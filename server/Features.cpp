#include "server/Features.h"

#include "server/exchange/ExchangeHandlers.h"
#include "server/login/LoginHandlers.h"

namespace server {

void RegisterFeatures(Dispatcher& dispatcher, PeriodicTasks& periodic,
                      const FeatureServices& services) {
    RegisterLoginHandlers(dispatcher, services);
    RegisterExchangeHandlers(dispatcher, periodic, services);
}

} // namespace server
