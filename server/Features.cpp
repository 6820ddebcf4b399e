/*
 * Calls the features' own registrations in turn with the same dispatcher and services; only the
 * exchange also gets the periodic tasks.
 */
#include "server/Features.h"

#include "server/arena/ArenaHandlers.h"
#include "server/exchange/ExchangeHandlers.h"
#include "server/login/LoginHandlers.h"
#include "server/reports/ReportHandlers.h"
#include "server/translations/TranslationHandlers.h"

namespace server {

void RegisterFeatures(Dispatcher& dispatcher, PeriodicTasks& periodic,
                      const FeatureServices& services) {
    // Register replaces an existing entry, so a type registered twice keeps the later handler.
    RegisterLoginHandlers(dispatcher, services);
    RegisterExchangeHandlers(dispatcher, periodic, services);
    RegisterArenaHandlers(dispatcher, services);
    RegisterReportHandlers(dispatcher, services);
    RegisterTranslationHandlers(dispatcher, services);
}

} // namespace server
