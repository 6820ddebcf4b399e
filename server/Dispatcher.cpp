/*
 * Keeps one handler per message type in a hash map and runs it once the login gate lets the
 * request through.
 */
#include "server/Dispatcher.h"

namespace server {

void Dispatcher::Register(protocol::EnumRpc type, Access access, Handler handler) {
    mHandlers[static_cast<std::int16_t>(type)] = Entry{access, std::move(handler)};
}

Outcome Dispatcher::Dispatch(std::int16_t type, Request& request) const {
    const auto found = mHandlers.find(type);
    const bool open = found != mHandlers.end() && found->second.access == Access::Anyone;
    // Tested before the missing handler, so an unknown type before login also ends as TooEarly.
    if (!request.session.loggedIn && !open) {
        return Outcome::TooEarly();
    }
    if (found == mHandlers.end()) {
        return Outcome::Refuse(protocol::EnumBadCommand::BadData);
    }
    return found->second.handler(request);
}

} // namespace server
