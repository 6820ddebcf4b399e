#pragma once
// What one turn of the server loop sends, held back until the turn's writes are committed.

#include "server/Dispatcher.h"
#include "server/Session.h"
#include "transport/EnetPacket.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace server {

/// The replies and disconnections of one turn, in the order the loop decided them, sent only once
/// the turn's writes are committed (WriteTurns), and the requests the turn served, so that they
/// can be served again when that commit fails. Sessions that left during the turn are kept until
/// its end, so what the turn holds never points at a freed one.
class ServiceTurn {
public:
    enum class Farewell {
        AfterReplies, ///< once its queued replies went out, so it learns why
        Now,          ///< dropping what is queued (a peer that does not read its replies)
    };

    /// A request of the turn, as it came and as the session was before it.
    struct Served {
        Session* session;
        std::int16_t type;
        std::size_t payloadAt;
        std::size_t payloadSize;
        /// The session's login before the request, which a login changes.
        bool loggedIn;
        std::int32_t userId;
        std::string sessionHash;
        /// What was decided for it the first time.
        Outcome::Kind kind = Outcome::Kind::Silent;
        /// Its place among the turn's entries.
        std::size_t entry;
    };

    /// Notes a request about to be served, keeping its place for its reply; its number.
    std::size_t Serve(Session& session, std::int16_t type, std::span<const std::uint8_t> payload);
    /// The reply to the request `served`, which was decided as `kind` (empty `message`: none).
    void Answer(std::size_t served, Outcome::Kind kind, std::span<const std::uint8_t> message);
    /// Notes that the database holds a write of the turn once `served` was served.
    void NoteWrote(std::size_t served);
    /// A message to `session` that answers no request of the turn (a refusal before serving).
    void Queue(Session& session, std::span<const std::uint8_t> message);
    /// Disconnects `session` once what was queued for it before went out.
    void Close(Session& session, Farewell farewell);
    /// Keeps a session whose peer left during the turn until the turn ends.
    void Keep(std::unique_ptr<Session> session);

    /// Serves again, with `serve`, every request from the first one after which the database held
    /// a write of the turn on, the sessions' logins first set back to what they were before them;
    /// requests the first time refused as unreadable or too early (which nothing was done for) keep
    /// their answers. `serve` gives the new answer (empty: none).
    void ServeAgain(const std::function<transport::EnetPacket(Session&, std::int16_t type,
                                                              protocol::Reader& payload)>& serve);
    /// How many requests `ServeAgain` would serve again.
    std::size_t ToServeAgain() const;
    /// Sends what the turn queued, in order, and forgets the turn.
    void Send();

private:
    struct Entry {
        Session* session;
        transport::EnetPacket packet;
        std::optional<Farewell> close;
    };
    std::vector<Entry> mEntries;
    std::vector<Served> mServed;
    /// The payloads of the served requests, back to back.
    std::vector<std::uint8_t> mPayloads;
    std::optional<std::size_t> mFirstWriter;
    std::vector<std::unique_ptr<Session>> mGone;
};

} // namespace server
