#pragma once
// What the server knows about one connected peer.

#include "server/RequestBudget.h"

#include <cstdint>
#include <enet/enet.h>
#include <string>

namespace server {

/// One connected peer, from its connect event to its disconnect event. The server owns it; the
/// peer pointer belongs to the ENet host and is valid for the session's whole life.
struct Session {
    Session(ENetPeer* enetPeer, std::string peerHost, std::string peerAddress,
            RequestBudget requestBudget)
        : peer(enetPeer), host(std::move(peerHost)), address(std::move(peerAddress)),
          budget(requestBudget) {}

    ENetPeer* peer;
    /// The peer's address without its port, what limits per address count by.
    std::string host;
    /// "ip:port" of the peer, for log lines.
    std::string address;

    /// Set by a successful login; a peer acts only as this user.
    bool loggedIn = false;
    std::int32_t userId = -1;
    /// Issued at login and kept for this connection only.
    std::string sessionHash;

    RequestBudget budget;
    /// Replies queued to the peer and not acknowledged yet, counted when its packet arrived and
    /// raised by every reply sent since.
    std::size_t unsentReplies = 0;
    /// Replies of the current turn held back until its commit, which ENet does not count yet.
    std::size_t heldReplies = 0;
    std::uint32_t badFrames = 0;
    /// The server is disconnecting this peer; its further frames are ignored.
    bool closing = false;
    /// The peer disconnected; what is still queued for it is dropped.
    bool gone = false;
};

} // namespace server
