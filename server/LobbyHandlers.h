#pragma once
// The lobby's request handlers: login and the exchange poll.

#include "server/Dispatcher.h"
#include "server/Logger.h"
#include "server/ServerConfig.h"
#include "server/Storage.h"

namespace server {

/// What the handlers work with; all of it outlives the dispatcher they are registered in.
struct HandlerServices {
    const ServerConfig& config;
    Storage& storage;
    Logger& logger;
};

/// `GetUserInfo`: checks version and device proof, settles which user the peer is, and answers
/// the nine-field login reply.
Outcome HandleLogin(Request& request, HandlerServices& services);

/// `CheckMarket`: answers the newest exchange update time stamp.
Outcome HandleCheckMarket(Request& request, HandlerServices& services);

/// Registers every handler of this file.
void RegisterLobbyHandlers(Dispatcher& dispatcher, HandlerServices& services);

} // namespace server
