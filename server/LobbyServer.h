#pragma once
// The lobby server's network loop: two ENet hosts, the sessions of their peers, and dispatch.

#include "protocol/FrameSplitter.h"
#include "protocol/Writer.h"
#include "server/Dispatcher.h"
#include "server/Logger.h"
#include "server/PeriodicTasks.h"
#include "server/ServerConfig.h"
#include "server/ServiceTurn.h"
#include "server/Session.h"
#include "server/WriteTurns.h"
#include "transport/EnetHost.h"
#include "transport/EnetLibrary.h"

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace server {

/// Serves the lobby on the base port and the next one of one address, from one thread.
///
/// Only reliable packets on channel 0 carry requests; any other packet counts as garbage. Every
/// packet is split into frames; each frame is checked against the peer's request budget and
/// handed to the dispatcher. Bad input never ends the loop: a packet whose last frame runs past
/// its end, a frame whose fields cannot be read, and a request other than the login before login
/// get `BadData` and count as garbage; a peer with `maxBadFrames` of garbage is disconnected. A
/// frame over the budget (RequestBudget) drops the rest of its packet. A packet announcing more
/// than the transport's cap is refused with `BadData` and a disconnect, and logged.
///
/// While nothing happens the loop sleeps in the kernel until a datagram arrives, ENet's next timer
/// (a ping, a retransmit) or a periodic task is due; with neither peers nor tasks it sleeps until a
/// datagram or a stop request. Each feature registers its handlers on `Handlers()` before the
/// server runs. The server owns neither the logger nor the stores' turns, which must outlive it.
///
/// Each round of the loop is one turn of `turns`: the writes of all the requests it serves (a
/// bounded number from each host; what is left waits for the next round) are committed together,
/// and its replies and disconnections are sent, in the order they were decided, only after that
/// commit. When the commit fails, the turn's requests from the first one that wrote on are served
/// again, one commit each, and answered as that goes.
class LobbyServer {
public:
    LobbyServer(const ServerConfig& config, Logger& logger, WriteTurns& turns);
    ~LobbyServer();
    LobbyServer(const LobbyServer&) = delete;
    LobbyServer& operator=(const LobbyServer&) = delete;

    /// Opens both ports. False, with `error` set, when either cannot be opened.
    bool Listen(std::string& error);

    /// Serves until `RequestStop`, then answers what already arrived, tells every peer the server
    /// is going and forgets the sessions.
    void Run();
    /// Makes `Run` end soon, waking it from its wait. Safe from any thread and from a signal
    /// handler (it only sets a flag and writes to a descriptor).
    void RequestStop();

    /// The table new message types are registered in.
    Dispatcher& Handlers() { return mDispatcher; }
    /// The work features do between requests (an expiry sweep, ...).
    PeriodicTasks& Periodic() { return mPeriodic; }
    /// Has the loop wake for a descriptor besides its ports (a database's notices): `descriptor`
    /// gives it (it may change, and is -1 while there is none), and `onReadable` runs between
    /// requests once it has something to read.
    void Watch(std::function<int()> descriptor, std::function<void()> onReadable);
    std::size_t SessionCount() const { return mSessions.size(); }

private:
    /// One round: waits for traffic, a timer or a stop request, then serves what is due.
    void Poll();
    /// How long the next wait may last: -1 for no limit, 0 when work is waiting.
    int WaitMs();
    /// Handles a turn of the host's events, up to a bounded number of requests; true when more were
    /// left for the next turn.
    bool Service(transport::EnetHost& host);
    /// Commits the turn's writes (serving its requests again when that fails), then sends what it
    /// queued and does the database's upkeep.
    void EndTurn();
    /// Writes into the writer what `outcome` answers; false when it answers nothing.
    bool Answer(const Session& session, const Outcome& outcome);
    /// Serves a request of a turn whose commit failed again, outside any turn; its answer.
    transport::EnetPacket ServeAgain(Session& session, std::int16_t type,
                                     protocol::Reader& payload);
    void OnConnect(ENetPeer* peer);
    void OnReceive(ENetPeer* peer, const ENetPacket& packet, std::uint8_t channel);
    void OnDisconnect(ENetPeer* peer);
    void RefuseOversized(const transport::EnetHost::Oversized& oversized);
    /// Handles one frame; false when the rest of the packet must be dropped.
    bool HandleFrame(Session& session, protocol::Frame& frame, std::int64_t nowMs);
    /// Applies the budget's verdict on one request; false when it must not be served.
    bool Admit(Session& session, std::int64_t nowMs);
    void SendBadCommand(Session& session, protocol::EnumBadCommand code);
    void NoteMalformed(Session& session, std::string_view why);
    using Farewell = ServiceTurn::Farewell;
    /// Stops serving the peer and disconnects it; `why` is logged.
    void Close(Session& session, std::string_view why, Farewell farewell = Farewell::AfterReplies);
    /// Handles what already arrived and flushes the answers, then tells every peer the server is
    /// going and forgets the sessions.
    void Drain();
    void DisconnectAll();

    const ServerConfig& mConfig;
    Logger& mLogger;
    WriteTurns& mTurns;
    /// What the current turn holds back until its commit.
    ServiceTurn mTurn;
    Dispatcher mDispatcher;
    PeriodicTasks mPeriodic;
    transport::EnetLibrary mLibrary;
    std::array<transport::EnetHost, 2> mHosts;
    /// When each host is next due for ENet's own timers (steady milliseconds), if ever.
    std::array<std::optional<std::int64_t>, 2> mDueAtMs{};
    /// Hosts whose last turn ended with events still queued inside ENet (no socket readiness
    /// will announce them).
    std::array<bool, 2> mBacklog{};
    /// Requests the host being serviced has had served in this turn.
    std::size_t mServedInTurn = 0;
    std::unordered_map<ENetPeer*, std::unique_ptr<Session>> mSessions;
    /// One writer for every reply: the loop builds and sends one message at a time.
    protocol::Writer mWriter;
    struct Watched {
        std::function<int()> descriptor;
        std::function<void()> onReadable;
    };
    std::vector<Watched> mWatched;
    std::atomic<bool> mStop{false};
    /// An eventfd that `RequestStop` writes to, so the wait ends at once.
    int mWake = -1;
};

} // namespace server
