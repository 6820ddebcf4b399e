#pragma once
// The exchange's request handlers.

#include "server/Dispatcher.h"
#include "server/FeatureServices.h"

namespace server {

/// `CheckMarket`, the poll every app sends each minute: answers the newest update stamp.
Outcome HandleCheckMarket(Request& request, const FeatureServices& services);

/// Registers every exchange handler (logged-in peers only).
void RegisterExchangeHandlers(Dispatcher& dispatcher, const FeatureServices& services);

} // namespace server
