#pragma once
// The login's request handler.

#include "server/Dispatcher.h"
#include "server/FeatureServices.h"
#include "server/login/NewUserLimits.h"

namespace server {

/// `GetUserInfo`: reads the request, judges its version and device proof and settles which user
/// the peer is (LoginRules), making the user of a new device within `limits`, then answers the
/// nine-field login reply and marks the session logged in. A store failure (StoreFailed) or a
/// new user over the limits (`ServerIsBusy`) leaves the session as it was.
Outcome HandleLogin(Request& request, const FeatureServices& services, NewUserLimits& limits);

/// Registers the login handler, which peers may use before they logged in.
void RegisterLoginHandlers(Dispatcher& dispatcher, const FeatureServices& services);

} // namespace server
