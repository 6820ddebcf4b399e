/*
 * Turns a failed or refused request into one log line and a Refuse outcome for the handler to
 * return; the reason text stays in the log, because the outcome carries only a code.
 */
#include "server/HandlerOutcomes.h"

namespace server {

Outcome StoreFailed(const char* what, const Request& request, Logger& logger,
                    const std::string& storeError) {
    logger.Error(std::string(what) + " failed peer=" + request.session.address +
                 " user=" + std::to_string(request.session.userId) + ": " + storeError);
    return Outcome::Refuse(protocol::EnumBadCommand::InnerError);
}

Outcome RefusedAsBadData(const char* what, const std::string& refusal, const Request& request,
                         Logger& logger) {
    logger.Debug(std::string(what) + " refused user=" + std::to_string(request.session.userId) +
                 ": " + refusal);
    return Outcome::Refuse(protocol::EnumBadCommand::BadData);
}

} // namespace server
