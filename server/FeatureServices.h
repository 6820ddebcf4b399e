#pragma once
// What the handlers of every feature (login, exchange, ...) work with.

#include "server/EpochTime.h"
#include "server/Logger.h"
#include "server/RefusalSpells.h"
#include "server/ServerConfig.h"
#include "server/arena/ArenaHeroes.h"
#include "server/arena/ArenaStore.h"
#include "server/exchange/ExchangeStore.h"
#include "server/login/UserStore.h"
#include "server/reports/ReportStore.h"
#include "server/translations/ShippedTexts.h"
#include "server/translations/TranslationStore.h"

#include <functional>
#include <memory>

namespace server {

/// What the handlers of every feature work with; all of it outlives the dispatcher they are
/// registered in.
struct FeatureServices {
    const ServerConfig& config;
    Logger& logger;
    UserStore& users;
    ExchangeStore& exchange;
    ArenaStore& arena;
    /// The heroes of the content file the server was started with.
    const ArenaHeroes& heroes;
    ReportStore& reports;
    TranslationStore& translations;
    /// The shipped English text tables the server was started with.
    const ShippedTexts& texts;
    /// Wire seconds of now.
    std::function<std::int32_t()> nowSeconds = WireSecondsNow;
    /// The spells of refusals at the lobby's limits, one for every feature: copies of the services
    /// share it.
    std::shared_ptr<RefusalSpells> refusals = std::make_shared<RefusalSpells>();
};

} // namespace server
