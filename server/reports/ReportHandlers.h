#pragma once
// The request handlers of players' reports of wrong data and research corrections.

#include "server/Dispatcher.h"
#include "server/FeatureServices.h"

namespace server {

/// `Fix`: keeps the report with its sender and time, and acknowledges it once it is committed.
/// A report RefusalOf refuses gets `BadData`, one past the user's `reportsPerHour` (reports and
/// corrections together) `ServerIsBusy`; neither is stored.
Outcome HandleFix(Request& request, const FeatureServices& services);

/// `AcademyItemFix`: keeps the correction as `HandleFix` keeps a report, refused the same ways,
/// but never answered when kept (the app expects no answer); it is committed before the peer's
/// next request is served.
Outcome HandleAcademyItemFix(Request& request, const FeatureServices& services);

/// Registers both handlers (logged-in peers only).
void RegisterReportHandlers(Dispatcher& dispatcher, const FeatureServices& services);

} // namespace server
