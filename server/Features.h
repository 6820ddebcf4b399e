#pragma once
// The lobby's features (login, exchange, ...): one registration that adds every feature's
// handlers to the dispatcher.

#include "server/Dispatcher.h"
#include "server/FeatureServices.h"
#include "server/PeriodicTasks.h"

namespace server {

/// Registers the handlers and periodic tasks of every feature. A new feature adds its own
/// registration here.
void RegisterFeatures(Dispatcher& dispatcher, PeriodicTasks& periodic,
                      const FeatureServices& services);

} // namespace server
