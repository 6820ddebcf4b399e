#pragma once
// The ways a feature's handler turns a request down, logged alike by every feature.

#include "server/Dispatcher.h"
#include "server/FeatureServices.h"
#include "server/HourlyQuota.h"
#include "server/StoreResult.h"

#include <cstdint>
#include <optional>
#include <string>

namespace server {

/// A store that failed under a request. A database that may not grow, or one that cannot be
/// reached for now, is a limit like the others: `ServerIsBusy`, logged once a spell; any other
/// failure is logged as an error with the peer and the user, and answered `InnerError`.
Outcome StoreFailed(const char* what, const Request& request, const FeatureServices& services,
                    const StoreError& error);

/// A request refused at the lobby's `limit` (a few words naming it), as `detail` says: answered
/// `ServerIsBusy`, and logged once a spell of such refusals.
Outcome OverLimit(const char* limit, const std::string& detail, const FeatureServices& services);

/// The refusal of a request `store` would keep (its CountSince and CountAllSince count those of the
/// last hour) when its user sent `perUser` of them in the last hour (`ServerIsBusy`), or all users
/// together `overall` (`ServerIsBusy`, logged once a spell as `overallLimit`); std::nullopt when it
/// may be kept.
template <typename Store>
std::optional<Outcome> OverHourlyQuotas(const char* what, const Request& request,
                                        const FeatureServices& services, Store& store,
                                        std::uint32_t perUser, std::uint32_t overall,
                                        const char* overallLimit) {
    const std::int32_t since = HourlyQuota::WindowStart(services.nowSeconds());
    const auto sent = store.CountSince(request.session.userId, since);
    if (!sent) {
        return StoreFailed(what, request, services, sent.Error());
    }
    if (!HourlyQuota::Allows(*sent, perUser)) {
        return Outcome::Refuse(protocol::EnumBadCommand::ServerIsBusy);
    }
    const auto sentByAll = store.CountAllSince(since);
    if (!sentByAll) {
        return StoreFailed(what, request, services, sentByAll.Error());
    }
    if (!HourlyQuota::Allows(*sentByAll, overall)) {
        return OverLimit(overallLimit, std::to_string(overall) + " in the last hour", services);
    }
    return std::nullopt;
}

/// A request the feature's rules refused for `refusal`: logged at debug level (a player's mistake,
/// not the server's), answered `BadData`.
Outcome RefusedAsBadData(const char* what, const std::string& refusal, const Request& request,
                         Logger& logger);

} // namespace server
