#pragma once
// The login's request handler.

#include "server/Dispatcher.h"
#include "server/FeatureServices.h"

namespace server {

/// `GetUserInfo`: reads the request, judges its version and device proof and settles which user
/// the peer is (LoginRules), making the user of a new device within the limits on new users, then
/// answers the nine-field login reply and marks the session logged in. A store failure
/// (StoreFailed) or a new user over the limits (`ServerIsBusy`) leaves the session as it was.
///
/// Every new device id makes a user, so without those limits one client could make users without
/// end, and every limit per user would bound nothing: at most `newUsersPerAddressPerHour` for one
/// address within any hour, and `newUsersPerMinute` for all addresses together within any minute.
/// They are checked inside the user's creation (UserStore), so they hold across every lobby process
/// on one database.
Outcome HandleLogin(Request& request, const FeatureServices& services);

/// Registers the login handler, which peers may use before they logged in.
void RegisterLoginHandlers(Dispatcher& dispatcher, const FeatureServices& services);

} // namespace server
