#pragma once
// The login's request handler.

#include "server/Dispatcher.h"
#include "server/FeatureServices.h"

namespace server {

/// `GetUserInfo`: reads the request, judges its version and device proof and settles which user
/// the peer is (LoginRules), then answers the nine-field login reply and marks the session logged
/// in. A store failure is answered `InnerError` and leaves the session as it was.
Outcome HandleLogin(Request& request, const FeatureServices& services);

/// Registers the login handler, which peers may use before they logged in.
void RegisterLoginHandlers(Dispatcher& dispatcher, const FeatureServices& services);

} // namespace server
