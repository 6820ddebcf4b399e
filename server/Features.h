#pragma once
// The lobby's features (login, exchange, ...) and what their handlers work with.

#include "server/Dispatcher.h"
#include "server/Logger.h"
#include "server/ServerConfig.h"
#include "server/exchange/ExchangeStore.h"
#include "server/login/UserStore.h"

namespace server {

/// What the handlers of every feature work with; all of it outlives the dispatcher they are
/// registered in.
struct FeatureServices {
    const ServerConfig& config;
    Logger& logger;
    UserStore& users;
    ExchangeStore& exchange;
};

/// Registers the handlers of every feature. A new feature adds its own registration here.
void RegisterFeatures(Dispatcher& dispatcher, const FeatureServices& services);

} // namespace server
