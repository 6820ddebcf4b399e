/*
 * Turns two kinds of player submission into store writes, under shared rules for refusing them.
 * Each handler parses its request, asks RefusalOf for a reason to reject it, and passes that
 * reason to AddWithinQuotas with a lambda that performs the write. The quota check travels into
 * the store as a callback, so counting and inserting belong to one write. The handlers differ in
 * their ending: a kept report is answered, a kept correction is not.
 */
#include "server/reports/ReportHandlers.h"

#include "server/HandlerOutcomes.h"
#include "server/reports/ReportRules.h"

namespace server {

namespace {

using protocol::messages::AcademyItemFixRequest;
using protocol::messages::FixReply;
using protocol::messages::FixRequest;

/// Adds what `add` adds (given the check to run inside its write) unless `refusal` refused it or it
/// is over the hourly quotas, counted inside the write; the refusal, or std::nullopt once added.
template <typename Add>
std::optional<Outcome> AddWithinQuotas(const char* what, const std::string& refusal,
                                       Request& request, const FeatureServices& services, Add add) {
    // Tested before the store is called, so bad data starts no write, and since it is never stored
    // it uses up no quota.
    if (!refusal.empty()) {
        return RefusedAsBadData(what, refusal, request, services.logger);
    }
    std::optional<Outcome> refused;
    // `refused` carries the quota outcome out of the callback, because the store itself reports
    // only true, false or an error.
    const auto added = add([&] {
        refused = OverHourlyQuotas(
            what, request, services, services.reports, services.config.reportsPerHour,
            services.config.allReportsPerHour, "reports of all users per hour");
        return !refused;
    });
    // This catches store errors only. A result of false means the check declined the write, and
    // then `refused` already holds the outcome to return.
    if (!added) {
        return StoreFailed(what, request, services, added.Error());
    }
    return refused;
}

} // namespace

Outcome HandleFix(Request& request, const FeatureServices& services) {
    const auto report = request.Read<FixRequest>();
    if (!report) {
        return Outcome::Malformed();
    }
    if (const auto refused = AddWithinQuotas(
            "Fix", RefusalOf(*report), request, services, [&](const WriteCheck& admit) {
                return services.reports.AddReport(request.session.userId, services.nowSeconds(),
                                                  *report, admit);
            })) {
        return *refused;
    }
    FixReply{}.Write(request.reply);
    return Outcome::Reply();
}

Outcome HandleAcademyItemFix(Request& request, const FeatureServices& services) {
    const auto correction = request.Read<AcademyItemFixRequest>();
    if (!correction) {
        return Outcome::Malformed();
    }
    if (const auto refused = AddWithinQuotas(
            "AcademyItemFix", RefusalOf(*correction, services.texts), request, services,
            [&](const WriteCheck& admit) {
                return services.reports.AddCorrection(request.session.userId, services.nowSeconds(),
                                                      *correction, admit);
            })) {
        return *refused;
    }
    return Outcome::Silent();
}

void RegisterReportHandlers(Dispatcher& dispatcher, const FeatureServices& services) {
    // The lambda keeps its own copy of `services`, so the struct passed in need not outlive this
    // call.
    dispatcher.Register(protocol::EnumRpc::Fix, Dispatcher::Access::LoggedInOnly,
                        [services](Request& r) { return HandleFix(r, services); });
    dispatcher.Register(protocol::EnumRpc::AcademyItemFix, Dispatcher::Access::LoggedInOnly,
                        [services](Request& r) { return HandleAcademyItemFix(r, services); });
}

} // namespace server
