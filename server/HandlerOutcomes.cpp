/*
 * Turns a store failure, a reached limit or a broken feature rule into the single Outcome a
 * handler returns, logging on the way; store failures that behave like limits take the same path
 * as other limits.
 */
#include "server/HandlerOutcomes.h"

namespace server {

Outcome StoreFailed(const char* what, const Request& request, const FeatureServices& services,
                    const StoreError& error) {
    if (error.kind == StoreError::Kind::Full) {
        return OverLimit("database size", std::string(what) + ": " + error.why, services);
    }
    if (error.kind == StoreError::Kind::Unavailable) {
        return OverLimit("database unreachable", std::string(what) + ": " + error.why, services);
    }
    // Full and Unavailable have already returned, so only failures that need tracing to one peer
    // and user get here.
    services.logger.Error(std::string(what) + " failed peer=" + request.session.address +
                          " user=" + std::to_string(request.session.userId) + ": " + error.why);
    return Outcome::Refuse(protocol::EnumBadCommand::InnerError);
}

Outcome OverLimit(const char* limit, const std::string& detail, const FeatureServices& services) {
    services.refusals->Refused(services.logger, limit, services.nowSeconds(), detail);
    return Outcome::Refuse(protocol::EnumBadCommand::ServerIsBusy);
}

// The reason goes to the log alone; the peer sees just the code.
Outcome RefusedAsBadData(const char* what, const std::string& refusal, const Request& request,
                         Logger& logger) {
    logger.Debug(std::string(what) + " refused user=" + std::to_string(request.session.userId) +
                 ": " + refusal);
    return Outcome::Refuse(protocol::EnumBadCommand::BadData);
}

} // namespace server
