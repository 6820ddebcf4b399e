#pragma once
// Routes each request frame to the handler registered for its type.

#include "protocol/Enums.h"
#include "protocol/Reader.h"
#include "protocol/Writer.h"
#include "server/Session.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

namespace server {

/// One request as a handler sees it.
struct Request {
    Session& session;
    /// The frame's payload, bounded to it.
    protocol::Reader& payload;
    /// Shared reply writer: a handler that answers starts, fills and finishes it.
    protocol::Writer& reply;

    /// The payload read as one whole `Message`: std::nullopt, with the payload failed, when a field
    /// is missing or bytes follow the last one. Every handler reads its request this way, so a
    /// frame holding more than its message is malformed whatever its type, before anything is
    /// done with it.
    template <typename Message> std::optional<Message> Read() {
        std::optional<Message> message = Message::Read(payload);
        if (message && payload.Remaining() != 0) {
            payload.Fail(std::to_string(payload.Remaining()) + " bytes after the last field");
            return std::nullopt;
        }
        return message;
    }
};

/// What a handler decided.
struct Outcome {
    enum class Kind {
        Reply,     ///< send the finished `Request::reply`
        Silent,    ///< send nothing
        Refuse,    ///< send `BadCommand` with `code`
        Malformed, ///< the payload could not be read: `BadCommand` `BadData`, counted as garbage
        TooEarly,  ///< a request other than the login before login: `BadData`, counted as garbage
    };
    Kind kind = Kind::Silent;
    protocol::EnumBadCommand code = protocol::EnumBadCommand::InnerError;

    static Outcome Reply() { return {Kind::Reply}; }
    static Outcome Silent() { return {Kind::Silent}; }
    static Outcome Refuse(protocol::EnumBadCommand why) { return {Kind::Refuse, why}; }
    static Outcome Malformed() { return {Kind::Malformed, protocol::EnumBadCommand::BadData}; }
    static Outcome TooEarly() { return {Kind::TooEarly, protocol::EnumBadCommand::BadData}; }
};

/// The table of request handlers. Each message type is added by registering its handler, so new
/// features plug in without touching the server loop.
class Dispatcher {
public:
    using Handler = std::function<Outcome(Request&)>;
    enum class Access { LoggedInOnly, Anyone };

    /// Registers (or replaces) the handler of `type`.
    void Register(protocol::EnumRpc type, Access access, Handler handler);

    /// Runs the handler of `type`. Before login, every type but those open to anyone is too early
    /// (known or not: such a peer is not following the protocol). After login, a type without a
    /// handler is refused with `BadData` and not counted: a newer app sends it in good faith.
    Outcome Dispatch(std::int16_t type, Request& request) const;

private:
    struct Entry {
        Access access;
        Handler handler;
    };
    std::unordered_map<std::int16_t, Entry> mHandlers;
};

} // namespace server
