#pragma once
// The two ways a feature's handler turns a request down, logged alike by every feature.

#include "server/Dispatcher.h"
#include "server/Logger.h"

#include <string>

namespace server {

/// A store that failed under a request: logged as an error with the peer and the user (the store
/// said `storeError`), answered `InnerError`.
Outcome StoreFailed(const char* what, const Request& request, Logger& logger,
                    const std::string& storeError);

/// A request the feature's rules refused for `refusal`: logged at debug level (a player's mistake,
/// not the server's), answered `BadData`.
Outcome RefusedAsBadData(const char* what, const std::string& refusal, const Request& request,
                         Logger& logger);

} // namespace server
