#pragma once
// The exchange's request handlers.

#include "server/Dispatcher.h"
#include "server/FeatureServices.h"
#include "server/PeriodicTasks.h"

namespace server {

/// Registers every exchange request (logged-in peers only) and the sweep that removes offers no
/// longer kept, a batch a second.
///
/// Buyers (`MarketItemFirst`, `MarketItemNext`, `MarketItemInfo`, `MarketItem`) see live offers
/// only; an expired offer is answered as gone at once. Sellers (`MarketItemSeller`,
/// `MarketItemEdit`, a change by `MarketItemAdd`, `MarketItemSellerUp`,
/// `MarketItemSellerDelete`) reach their own offers, live or expired and still kept; an offer of
/// another user is refused with `BadData` and left as it is. Every add form is checked
/// (RefusalOf) before anything is stored, and a listing or bump is committed before its reply.
///
/// Answers for an offer that is gone: `MarketItemFirst` the slot -1 alone, `MarketItemNext` the
/// slot -1 and the unique id asked about, `MarketItemInfo` the slot -1, `MarketItem` and
/// `MarketItemEdit` a view form of unique id -1, `MarketItemSellerDelete` the unique id asked
/// about (the offer is gone either way); a change or bump of an offer that is gone is refused with
/// `BadData`, since their replies have no form that says so.
void RegisterExchangeHandlers(Dispatcher& dispatcher, PeriodicTasks& periodic,
                              const FeatureServices& services);

} // namespace server
