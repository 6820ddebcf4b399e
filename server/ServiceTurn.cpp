/*
 * Collects the requests of one turn with their replies and disconnects, and holds these back until
 * Send carries them out in the order they were entered. Serve records a request with its session's
 * login state and reserves a place for the reply, which Answer fills through the returned index.
 * ServeAgain rewinds the sessions to just before the first request noted by NoteWrote and replaces
 * the replies from there on, so it has to run before Send, which empties the turn.
 */
#include "server/ServiceTurn.h"

#include "transport/TransportSettings.h"

#include <algorithm>

namespace server {

std::size_t ServiceTurn::Serve(Session& session, std::int16_t type,
                               std::span<const std::uint8_t> payload) {
    // The payload's offset and the entry's index are taken before the appends below: with 10 bytes
    // held, a 4-byte payload is recorded at 10, size 4. Offsets stay valid when the buffer grows.
    mServed.push_back({&session, type, mPayloads.size(), payload.size(), session.loggedIn,
                       session.userId, session.sessionHash, Outcome::Kind::Silent,
                       mEntries.size()});
    mPayloads.insert(mPayloads.end(), payload.begin(), payload.end());
    // The empty packet keeps the reply's place ahead of anything queued later; Send skips it if it
    // is never filled.
    mEntries.push_back({&session, transport::EnetPacket(nullptr), std::nullopt});
    return mServed.size() - 1;
}

void ServiceTurn::Answer(std::size_t served, Outcome::Kind kind,
                         std::span<const std::uint8_t> message) {
    mServed[served].kind = kind;
    if (!message.empty()) {
        mEntries[mServed[served].entry].packet = transport::EnetPacket::Reliable(message);
        ++mServed[served].session->heldReplies;
        ++mServed[served].session->unsentReplies;
    }
}

void ServiceTurn::NoteWrote(std::size_t served) {
    if (!mFirstWriter) {
        mFirstWriter = served;
    }
}

void ServiceTurn::Queue(Session& session, std::span<const std::uint8_t> message) {
    mEntries.push_back({&session, transport::EnetPacket::Reliable(message), std::nullopt});
    ++session.heldReplies;
    ++session.unsentReplies;
}

void ServiceTurn::Close(Session& session, Farewell farewell) {
    mEntries.push_back({&session, transport::EnetPacket(nullptr), farewell});
}

void ServiceTurn::Keep(std::unique_ptr<Session> session) {
    // Entries and served requests hold plain pointers to the session, so it must outlive them
    // until Send clears the turn.
    session->gone = true;
    mGone.push_back(std::move(session));
}

std::size_t ServiceTurn::ToServeAgain() const {
    // With 5 requests served and the first writer at index 2, this gives 3.
    return mFirstWriter ? mServed.size() - *mFirstWriter : 0;
}

void ServiceTurn::ServeAgain(
    const std::function<transport::EnetPacket(Session&, std::int16_t, protocol::Reader&)>& serve) {
    if (!mFirstWriter) {
        return;
    }
    const auto again = mServed.begin() + static_cast<std::ptrdiff_t>(*mFirstWriter);
    // Latest first, so each session ends as it was before its first request served again.
    for (auto served = mServed.rbegin(); served.base() != again; ++served) {
        served->session->loggedIn = served->loggedIn;
        served->session->userId = served->userId;
        served->session->sessionHash = served->sessionHash;
    }
    for (auto served = again; served != mServed.end(); ++served) {
        // These requests keep the reply they already have.
        const bool unread =
            served->kind == Outcome::Kind::Malformed || served->kind == Outcome::Kind::TooEarly;
        if (unread) {
            continue;
        }
        const std::span<const std::uint8_t> payloads(mPayloads);
        protocol::Reader payload(payloads.subspan(served->payloadAt, served->payloadSize));
        mEntries[served->entry].packet = serve(*served->session, served->type, payload);
    }
}

void ServiceTurn::Send() {
    for (Entry& entry : mEntries) {
        entry.session->heldReplies = 0;
        if (entry.session->gone) {
            continue;
        }
        if (entry.packet) {
            // A packet ENet refuses stays ours and is freed with the entry.
            entry.packet.Send(entry.session->peer, transport::ReliableChannel);
        }
        // AfterReplies lets ENet deliver the queued packets first; Now drops them.
        if (entry.close == Farewell::AfterReplies) {
            enet_peer_disconnect_later(entry.session->peer, 0);
        } else if (entry.close == Farewell::Now) {
            enet_peer_disconnect(entry.session->peer, 0);
        }
    }
    mEntries.clear();
    mServed.clear();
    mPayloads.clear();
    mFirstWriter.reset();
    mGone.clear();
}

} // namespace server
