#pragma once
// The request handlers of players' translations.

#include "server/Dispatcher.h"
#include "server/FeatureServices.h"

namespace server {

/// `Translate`: keeps the translation with its sender and time, and acknowledges it once it is
/// committed. A translation RefusalOf refuses gets `BadData`, one past the user's
/// `translationsPerHour` `ServerIsBusy`; neither is stored.
Outcome HandleTranslate(Request& request, const FeatureServices& services);

/// `ExistTranslate`: answers the line's accepted translation (its newest that no operator hid),
/// an empty text when it has none. A line that cannot be translated gets `BadData`.
Outcome HandleExistTranslate(Request& request, const FeatureServices& services);

/// Registers both handlers (logged-in peers only).
void RegisterTranslationHandlers(Dispatcher& dispatcher, const FeatureServices& services);

} // namespace server
