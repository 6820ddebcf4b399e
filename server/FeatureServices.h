#pragma once
// What the handlers of every feature (login, exchange, ...) work with.

#include "server/EpochTime.h"
#include "server/Logger.h"
#include "server/ServerConfig.h"
#include "server/exchange/ExchangeStore.h"
#include "server/login/UserStore.h"

#include <functional>

namespace server {

/// What the handlers of every feature work with; all of it outlives the dispatcher they are
/// registered in.
struct FeatureServices {
    const ServerConfig& config;
    Logger& logger;
    UserStore& users;
    ExchangeStore& exchange;
    /// Wire seconds of now.
    std::function<std::int32_t()> nowSeconds = WireSecondsNow;
};

} // namespace server
