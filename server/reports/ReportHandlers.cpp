#include "server/reports/ReportHandlers.h"

#include "server/HandlerOutcomes.h"
#include "server/HourlyQuota.h"
#include "server/reports/ReportRules.h"

namespace server {

namespace {

using protocol::EnumBadCommand;
using protocol::messages::AcademyItemFixRequest;
using protocol::messages::FixReply;
using protocol::messages::FixRequest;

/// The refusal of a request `refusal` refused, or of one over the user's hourly quota; std::nullopt
/// when it may be stored.
std::optional<Outcome> Refused(const char* what, const std::string& refusal, Request& request,
                               const FeatureServices& services) {
    if (!refusal.empty()) {
        return RefusedAsBadData(what, refusal, request, services.logger);
    }
    const auto sent = services.reports.CountSince(request.session.userId,
                                                  HourlyQuota::WindowStart(services.nowSeconds()));
    if (!sent) {
        return StoreFailed(what, request, services.logger, services.reports.LastError());
    }
    if (!HourlyQuota::Allows(*sent, services.config.reportsPerHour)) {
        return Outcome::Refuse(EnumBadCommand::ServerIsBusy);
    }
    return std::nullopt;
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
    if (!services.reports.AddReport(request.session.userId, services.nowSeconds(), *report)) {
        return StoreFailed("Fix", request, services.logger, services.reports.LastError());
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
    if (!services.reports.AddCorrection(request.session.userId, services.nowSeconds(),
                                        *correction)) {
        return StoreFailed("AcademyItemFix", request, services.logger,
                           services.reports.LastError());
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
