#include "server/Features.h"

#include "server/arena/ArenaHandlers.h"
#include "server/exchange/ExchangeHandlers.h"
#include "server/login/LoginHandlers.h"

namespace server {

void RegisterFeatures(Dispatcher& dispatcher, PeriodicTasks& periodic,
                      const FeatureServices& services) {
    RegisterLoginHandlers(dispatcher, services);
    RegisterExchangeHandlers(dispatcher, periodic, services);
    RegisterArenaHandlers(dispatcher, services);
}

} // namespace server
