#pragma once
// The lobby server's network loop: two ENet hosts, the sessions of their peers, and dispatch.

#include "protocol/FrameSplitter.h"
#include "protocol/Writer.h"
#include "server/Dispatcher.h"
#include "server/Logger.h"
#include "server/ServerConfig.h"
#include "server/Session.h"
#include "transport/EnetHost.h"
#include "transport/EnetLibrary.h"

#include <array>
#include <atomic>
#include <memory>
#include <unordered_map>

namespace server {

/// Serves the lobby on the base port and the next one of one address, from one thread.
///
/// Every packet is split into frames; each frame is checked against the peer's rate budget and
/// handed to the dispatcher. Bad input never ends the loop: a packet whose last frame runs past
/// its end, and a frame whose fields cannot be read, get `BadData`; a peer that sent
/// `maxBadFrames` of them is disconnected. A frame over the rate budget gets `ServerIsBusy` and
/// the rest of its packet is dropped. Unknown types and requests before login get `BadData`.
///
/// Each feature registers its handlers on `Handlers()` before the server runs. The server does not
/// own the logger, which must outlive it.
class LobbyServer {
public:
    LobbyServer(const ServerConfig& config, Logger& logger);
    ~LobbyServer();
    LobbyServer(const LobbyServer&) = delete;
    LobbyServer& operator=(const LobbyServer&) = delete;

    /// Opens both ports. False, with `error` set, when either cannot be opened.
    bool Listen(std::string& error);

    /// Serves until `stop` turns true (checked at least every few milliseconds), then disconnects
    /// every peer.
    void Run(const std::atomic<bool>& stop);
    /// One round: waits up to `waitMs` for traffic on either port, then handles what arrived.
    void Poll(int waitMs);
    /// Tells every peer the server is going and forgets the sessions.
    void DisconnectAll();

    /// The table new message types are registered in.
    Dispatcher& Handlers() { return mDispatcher; }
    std::size_t SessionCount() const { return mSessions.size(); }

private:
    /// Handles a turn of the host's events; true when more were left for the next turn.
    bool Service(transport::EnetHost& host);
    void OnConnect(ENetPeer* peer);
    void OnReceive(ENetPeer* peer, std::span<const std::uint8_t> packet);
    void OnDisconnect(ENetPeer* peer);
    /// Handles one frame; false when the rest of the packet must be dropped.
    bool HandleFrame(Session& session, protocol::Frame& frame, std::int64_t nowMs);
    void SendReply(Session& session);
    void SendBadCommand(Session& session, protocol::EnumBadCommand code);
    void NoteMalformed(Session& session, std::string_view why);

    const ServerConfig& mConfig;
    Logger& mLogger;
    Dispatcher mDispatcher;
    transport::EnetLibrary mLibrary;
    std::array<transport::EnetHost, 2> mHosts;
    std::array<std::int64_t, 2> mLastServiceMs{};
    /// Hosts whose last turn ended with events still queued inside ENet (no socket readiness
    /// will announce them).
    std::array<bool, 2> mBacklog{};
    std::unordered_map<ENetPeer*, std::unique_ptr<Session>> mSessions;
    /// One writer for every reply: the loop builds and sends one message at a time.
    protocol::Writer mWriter;
};

} // namespace server
