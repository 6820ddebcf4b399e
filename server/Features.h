#pragma once
// The lobby's features (login, exchange, ...): one registration that adds every feature's
// handlers to the dispatcher.

#include "server/Dispatcher.h"
#include "server/FeatureServices.h"

namespace server {

/// Registers the handlers of every feature. A new feature adds its own registration here.
void RegisterFeatures(Dispatcher& dispatcher, const FeatureServices& services);

} // namespace server
