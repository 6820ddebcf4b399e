#include "server/reports/ReportHandlers.h"

#include "server/HandlerOutcomes.h"
#include "server/reports/ReportRules.h"

namespace server {

namespace {

using protocol::messages::AcademyItemFixRequest;
using protocol::messages::FixReply;
using protocol::messages::FixRequest;

/// The refusal of a request `refusal` refused, or of one over the hourly quotas; std::nullopt when
/// it may be stored.
std::optional<Outcome> Refused(const char* what, const std::string& refusal, Request& request,
                               const FeatureServices& services) {
    if (!refusal.empty()) {
        return RefusedAsBadData(what, refusal, request, services.logger);
    }
    return OverHourlyQuotas(what, request, services, services.reports,
                            services.config.reportsPerHour, services.config.allReportsPerHour,
                            "reports of all users per hour");
}

} // namespace

Outcome HandleFix(Request& request, const FeatureServices& services) {
    const auto report = request.Read<FixRequest>();
    if (!report) {
        return Outcome::Malformed();
    }
    if (const auto refused = Refused("Fix", RefusalOf(*report), request, services)) {
        return *refused;
    }
    if (const auto added =
            services.reports.AddReport(request.session.userId, services.nowSeconds(), *report);
        !added) {
        return StoreFailed("Fix", request, services, added.Error());
    }
    FixReply{}.Write(request.reply);
    return Outcome::Reply();
}

Outcome HandleAcademyItemFix(Request& request, const FeatureServices& services) {
    const auto correction = request.Read<AcademyItemFixRequest>();
    if (!correction) {
        return Outcome::Malformed();
    }
    if (const auto refused =
            Refused("AcademyItemFix", RefusalOf(*correction, services.texts), request, services)) {
        return *refused;
    }
    if (const auto added = services.reports.AddCorrection(request.session.userId,
                                                          services.nowSeconds(), *correction);
        !added) {
        return StoreFailed("AcademyItemFix", request, services, added.Error());
    }
    return Outcome::Silent();
}

void RegisterReportHandlers(Dispatcher& dispatcher, const FeatureServices& services) {
    dispatcher.Register(protocol::EnumRpc::Fix, Dispatcher::Access::LoggedInOnly,
                        [services](Request& r) { return HandleFix(r, services); });
    dispatcher.Register(protocol::EnumRpc::AcademyItemFix, Dispatcher::Access::LoggedInOnly,
                        [services](Request& r) { return HandleAcademyItemFix(r, services); });
}

} // namespace server
