#include "server/Dispatcher.h"

namespace server {

void Dispatcher::Register(protocol::EnumRpc type, Access access, Handler handler) {
    mHandlers[static_cast<std::int16_t>(type)] = Entry{access, std::move(handler)};
}

Outcome Dispatcher::Dispatch(std::int16_t type, Request& request) const {
    const auto found = mHandlers.find(type);
    if (found == mHandlers.end() ||
        (found->second.access == Access::LoggedInOnly && !request.session.loggedIn)) {
        return Outcome::Refuse(protocol::EnumBadCommand::BadData);
    }
    return found->second.handler(request);
}

} // namespace server
