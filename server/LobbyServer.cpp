/*
 * Serves two ENet hosts on consecutive ports from one loop, in which each pass is a turn of at
 * most one database transaction. Poll waits for a socket, a timer or the wake-up descriptor,
 * Service takes events from the hosts, and HandleFrame passes each admitted frame to the
 * dispatcher. Answers collect in mTurn and leave only in EndTurn, after the commit, so no peer is
 * told of a write that was not kept. When the commit fails, the turn's requests are served again
 * before anything is sent. Sessions are keyed by ENet peer and live until the disconnect, or until
 * the turn that still needs them ends.
 */
#include "server/LobbyServer.h"

#include "protocol/messages/BadCommand.h"
#include "transport/EnetPacket.h"

#include <chrono>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace server {

namespace {

using protocol::EnumBadCommand;

/// Events handled from one host before the other gets its turn, so a flood on one port cannot
/// starve the other.
constexpr int EventsPerTurn = 1024;
/// Requests served from one host in one turn. Every reply of a turn waits for the turn's last
/// request and its commit, so after a stall (a burst, the thread put off the processor) the backlog
/// is answered a slice at a time, oldest first, instead of all of it behind one long turn; a commit
/// costs little beside the slice's own work.
constexpr std::size_t RequestsPerTurn = 64;
/// The most a stop spends answering what had already arrived.
constexpr std::int64_t DrainMs = 300;

// The steady clock keeps deadlines and budgets unaffected when the system time is set.
std::int64_t SteadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Begins with a space so that it can be appended directly: user 7 gives " user=7", and a peer
// before login gives nothing.
std::string UserLabel(const Session& session) {
    return session.loggedIn ? " user=" + std::to_string(session.userId) : std::string();
}

std::string PeerLabel(const Session& session) {
    return "peer=" + session.address + UserLabel(session);
}

} // namespace

LobbyServer::LobbyServer(const ServerConfig& config, Logger& logger, WriteTurns& turns)
    : mConfig(config), mLogger(logger), mTurns(turns),
      mWake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

// Peers belong to the hosts, so they are disconnected here, while the member hosts still exist.
LobbyServer::~LobbyServer() {
    DisconnectAll();
    if (mWake >= 0) {
        close(mWake);
    }
}

bool LobbyServer::Listen(std::string& error) {
    if (!mLibrary.Ok()) {
        error = "cannot initialise ENet";
        return false;
    }
    if (mWake < 0) {
        error = "cannot create the wake-up descriptor";
        return false;
    }
    const transport::TransportSettings settings{.timeoutMs = mConfig.timeoutMs,
                                                .maxPeersPerAddress = mConfig.maxPeersPerAddress};
    // Ports are consecutive: with a basePort of 5000 the hosts listen on 5000 and 5001. The first
    // failure ends the loop, and hosts opened before it stay open until the server is destroyed.
    for (std::size_t i = 0; i < mHosts.size(); ++i) {
        const auto port = static_cast<std::uint16_t>(mConfig.basePort + i);
        mHosts[i] = transport::EnetHost::Listen(mConfig.bindAddress, port, mConfig.maxPeers,
                                                settings, error);
        if (!mHosts[i]) {
            return false;
        }
    }
    return true;
}

void LobbyServer::Run() {
    while (!mStop.load()) {
        Poll();
    }
    Drain();
}

// The flag is set before the descriptor is written. In the other order the loop could wake, read
// the descriptor, still find mStop false and go back to an endless wait. The write's result can be
// ignored: an eventfd refuses one only when its counter is full, and then it is readable anyway.
void LobbyServer::RequestStop() {
    mStop.store(true);
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(mWake, &one, sizeof one);
}

// Gives the poll timeout: 0 with a backlog, -1 (no limit) when nothing is scheduled, otherwise the
// time to the earliest deadline. A host due in 200 ms and a task due in 50 ms give 50. It also
// stores each host's deadline in mDueAtMs, which Poll compares with the clock after the wait, so
// it must run before every service round.
int LobbyServer::WaitMs() {
    const std::int64_t nowMs = SteadyMilliseconds();
    std::optional<std::int64_t> soonestMs;
    for (std::size_t i = 0; i < mHosts.size(); ++i) {
        const std::optional<std::uint32_t> dueInMs = mHosts[i].MillisecondsUntilDue();
        mDueAtMs[i] = dueInMs ? std::optional(nowMs + *dueInMs) : std::nullopt;
        if (mDueAtMs[i] && (!soonestMs || *mDueAtMs[i] < *soonestMs)) {
            soonestMs = mDueAtMs[i];
        }
    }
    if (const std::optional<std::int64_t> taskDueMs = mPeriodic.NextDueMs();
        taskDueMs && (!soonestMs || *taskDueMs < *soonestMs)) {
        soonestMs = taskDueMs;
    }
    // Checked only after the deadlines are stored, since Poll reads them in the backlog case too.
    if (mBacklog[0] || mBacklog[1]) {
        return 0;
    }
    // A deadline already past, say by 50 ms, must become 0: poll takes a negative timeout as a
    // wait without end.
    return soonestMs ? static_cast<int>(std::max<std::int64_t>(0, *soonestMs - nowMs)) : -1;
}

// The descriptor is asked for anew in each Poll, so its owner may replace it between rounds or
// give -1 while it has none.
void LobbyServer::Watch(std::function<int()> descriptor, std::function<void()> onReadable) {
    mWatched.push_back({std::move(descriptor), std::move(onReadable)});
}

void LobbyServer::Poll() {
    // The hosts, the wake-up descriptor, then the watched ones (poll skips those of -1).
    std::vector<pollfd> waitFor(3 + mWatched.size());
    for (std::size_t i = 0; i < mHosts.size(); ++i) {
        waitFor[i] = pollfd{mHosts[i].SocketDescriptor(), POLLIN, 0};
    }
    waitFor[2] = pollfd{mWake, POLLIN, 0};
    for (std::size_t i = 0; i < mWatched.size(); ++i) {
        waitFor[3 + i] = pollfd{mWatched[i].descriptor(), POLLIN, 0};
    }
    // EINTR (a signal) and the end of the wait simply lead to the service round below.
    ::poll(waitFor.data(), waitFor.size(), WaitMs());
    // Reading resets the eventfd's counter; left unread, it would make every later poll return at
    // once.
    if ((waitFor[2].revents & POLLIN) != 0) {
        std::uint64_t requests = 0;
        [[maybe_unused]] const ssize_t got = read(mWake, &requests, sizeof requests);
    }
    const std::int64_t nowMs = SteadyMilliseconds();
    // Everything the two hosts serve from here to EndTurn shares one turn. The watched callbacks
    // and periodic tasks run after it, outside its transaction.
    mTurns.Begin();
    for (std::size_t i = 0; i < mHosts.size(); ++i) {
        // A service pass walks every peer slot of the host, so a quiet host is only serviced when
        // its own timers need it.
        const bool readable = (waitFor[i].revents & POLLIN) != 0;
        const bool due = mDueAtMs[i] && nowMs >= *mDueAtMs[i];
        if (mHosts[i] && (readable || mBacklog[i] || due)) {
            mBacklog[i] = Service(mHosts[i]);
        }
    }
    EndTurn();
    for (std::size_t i = 0; i < mWatched.size(); ++i) {
        // poll reports POLLHUP and POLLERR without being asked. They are passed on as well, since
        // a descriptor left in that state would end each wait immediately.
        if ((waitFor[3 + i].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            mWatched[i].onReadable();
        }
    }
    // The clock is read again because the turn and the callbacks may have taken a while.
    mPeriodic.RunDue(SteadyMilliseconds());
}

// The order matters: commit, then send, then flush, so replies reach the network only once their
// writes are settled. Upkeep comes last because it may wait for a checkpoint, which would
// otherwise delay the replies.
void LobbyServer::EndTurn() {
    if (const StoreStatus committed = mTurns.Commit(); !committed) {
        const std::string line = "commit of a turn failed, serving its last " +
                                 std::to_string(mTurn.ToServeAgain()) +
                                 " requests again one by one: " + committed.Error().why;
        // A database out of reach is logged once where it is lost, and a turn another process's
        // lock made give up is how several processes share one: neither is a fault of its own.
        if (committed.Error().kind == StoreError::Kind::Unavailable) {
            mLogger.Debug(line);
        } else {
            mLogger.Error(line);
        }
        // The failed commit undid the turn's writes, so the answers built on them no longer hold.
        // Serving the requests again produces new ones before Send runs.
        mTurn.ServeAgain([this](Session& session, std::int16_t type, protocol::Reader& payload) {
            return ServeAgain(session, type, payload);
        });
    }
    mTurn.Send();
    for (transport::EnetHost& host : mHosts) {
        if (host) {
            enet_host_flush(host.get());
        }
    }
    mTurns.Upkeep();
}

// Returns true when it stopped at a limit, so events may still be queued; Poll then skips the wait
// and services this host again. The request count starts afresh for each host.
bool LobbyServer::Service(transport::EnetHost& host) {
    ENetEvent event;
    int handled = 0;
    mServedInTurn = 0;
    // Checked between events only, so one packet holding several frames can pass the limit: with
    // 63 requests served, a packet of ten more ends at 73.
    const auto room = [&] {
        return handled < EventsPerTurn && mServedInTurn < RequestsPerTurn && !mTurns.Due();
    };
    // room() comes first because host.Service takes an event off the queue, and an event taken but
    // not handled would be lost.
    for (; room() && host.Service(event, 0) > 0; ++handled) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            OnConnect(event.peer);
            break;
        case ENET_EVENT_TYPE_RECEIVE: {
            // ENet leaves a received packet to the receiver to destroy; the wrapper holds it while
            // its frames, which are read in place, are handled.
            const transport::EnetPacket packet(event.packet);
            OnReceive(event.peer, *event.packet, event.channelID);
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT:
            OnDisconnect(event.peer);
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }
    for (const transport::EnetHost::Oversized& oversized : host.TakeOversized()) {
        RefuseOversized(oversized);
    }
    return !room();
}

// ENet reuses peer slots, so the assignment into mSessions replaces whatever an earlier connection
// left under the same pointer.
void LobbyServer::OnConnect(ENetPeer* peer) {
    transport::ApplyPeerTimeout(peer, mConfig.timeoutMs);
    auto session = std::make_unique<Session>(
        peer, transport::DescribeHost(peer->address), transport::DescribeAddress(peer->address),
        RequestBudget(mConfig.rateLimit, mConfig.rateBurst, mConfig.maxBusySeconds * 1000LL));
    mLogger.Info("connect peer=" + session->address);
    mSessions[peer] = std::move(session);
}

void LobbyServer::OnDisconnect(ENetPeer* peer) {
    const auto found = mSessions.find(peer);
    if (found == mSessions.end()) {
        return;
    }
    mLogger.Info("disconnect " + PeerLabel(*found->second));
    // The turn may still have to serve this session's requests again, so it takes the session over
    // instead of letting it be destroyed here.
    mTurn.Keep(std::move(found->second));
    mSessions.erase(found);
}

void LobbyServer::OnReceive(ENetPeer* peer, const ENetPacket& packet, std::uint8_t channel) {
    const auto found = mSessions.find(peer);
    if (found == mSessions.end() || found->second->closing) {
        return;
    }
    Session& session = *found->second;
    // The app sends every request reliably on channel 0. Anything else is not answered (an
    // unacknowledged flood would only grow the replies) and counts as garbage.
    if (channel != transport::ReliableChannel || (packet.flags & ENET_PACKET_FLAG_RELIABLE) == 0) {
        NoteMalformed(session, "packet not reliable on channel 0");
        return;
    }
    // Adds the replies held back in this turn to those ENet is waiting to have acknowledged;
    // without them, a burst within one turn would not count against the limit on unsent replies.
    session.unsentReplies = transport::UnacknowledgedPackets(peer) + session.heldReplies;
    const std::int64_t nowMs = SteadyMilliseconds();
    protocol::FrameSplitter splitter({packet.data, packet.dataLength});
    // A refused frame or a closing session drops the rest of the packet. A malformed frame alone
    // does not: the frames after it are still served.
    while (auto frame = splitter.Next()) {
        if (!HandleFrame(session, *frame, nowMs) || session.closing) {
            return;
        }
    }
    if (splitter.Truncated()) {
        SendBadCommand(session, EnumBadCommand::BadData);
        NoteMalformed(session, "frame runs past the end of its packet");
    }
}

void LobbyServer::RefuseOversized(const transport::EnetHost::Oversized& oversized) {
    const auto found = mSessions.find(oversized.peer);
    if (found == mSessions.end() || found->second->closing) {
        return; // not a peer of ours, or already going: ENet drops the datagram either way
    }
    // The answer is queued before Close marks the session, and one such packet is enough to
    // disconnect, without going through the malformed count.
    Session& session = *found->second;
    SendBadCommand(session, EnumBadCommand::BadData);
    const ENetHost& host = *oversized.peer->host;
    Close(session, oversized.why == transport::EnetHost::Oversized::Why::WaitingOverCap
                       ? "unfinished packets of " + std::to_string(oversized.announcedBytes) +
                             " bytes in all, over the cap of " +
                             std::to_string(host.maximumWaitingData)
                       : "a packet of " + std::to_string(oversized.announcedBytes) +
                             " bytes, over the cap of " + std::to_string(host.maximumPacketSize));
}

// Returns false only when the budget refuses the frame, which then reaches no handler and does not
// count as served.
bool LobbyServer::HandleFrame(Session& session, protocol::Frame& frame, std::int64_t nowMs) {
    if (!Admit(session, nowMs)) {
        return false;
    }
    ++mServedInTurn;
    // The request is recorded with its whole payload before the handler reads any of it, so that
    // it can be replayed if the commit fails.
    const std::size_t served = mTurn.Serve(session, frame.type, frame.payload.Whole());
    Request request{session, frame.payload, mWriter};
    const Outcome outcome = mDispatcher.Dispatch(frame.type, request);
    if (mTurns.Wrote()) {
        mTurn.NoteWrote(served);
    }
    const bool answered = Answer(session, outcome);
    // mWriter is shared with SendBadCommand, so the message is handed to the turn before
    // NoteMalformed below can close the session or anything else writes a reply.
    mTurn.Answer(served, outcome.kind,
                 answered ? mWriter.Message() : std::span<const std::uint8_t>());
    switch (outcome.kind) {
    case Outcome::Kind::Malformed:
        NoteMalformed(session, "type " + std::to_string(frame.type) + ": " + frame.payload.Error());
        break;
    case Outcome::Kind::TooEarly:
        NoteMalformed(session, "type " + std::to_string(frame.type) + " before login");
        break;
    case Outcome::Kind::Reply:
    case Outcome::Kind::Silent:
    case Outcome::Kind::Refuse:
        break;
    }
    return true;
}

// Leaves the message to send in mWriter and returns whether there is one. Both HandleFrame and
// ServeAgain use it, so a replayed request is answered by the same rules.
bool LobbyServer::Answer(const Session& session, const Outcome& outcome) {
    switch (outcome.kind) {
    case Outcome::Kind::Reply:
        // An empty message means the handler's reply could not be finished; the peer gets
        // InnerError rather than no answer at all.
        if (mWriter.Message().empty()) {
            mLogger.Error("reply not sent " + PeerLabel(session) + ": " + mWriter.Error());
            protocol::messages::BadCommand{EnumBadCommand::InnerError}.Write(mWriter);
        }
        return true;
    case Outcome::Kind::Silent:
        return false;
    case Outcome::Kind::Refuse:
        protocol::messages::BadCommand{outcome.code}.Write(mWriter);
        return true;
    case Outcome::Kind::Malformed:
    case Outcome::Kind::TooEarly:
        protocol::messages::BadCommand{EnumBadCommand::BadData}.Write(mWriter);
        return true;
    }
    return false;
}

// Skips Admit and NoteMalformed, because the request was charged and any garbage counted the first
// time. A silent outcome gives a null packet.
transport::EnetPacket LobbyServer::ServeAgain(Session& session, std::int16_t type,
                                              protocol::Reader& payload) {
    Request request{session, payload, mWriter};
    const Outcome outcome = mDispatcher.Dispatch(type, request);
    return Answer(session, outcome) ? transport::EnetPacket::Reliable(mWriter.Message())
                                    : transport::EnetPacket(nullptr);
}

// Runs before dispatch and charges the session's budget, also telling it whether the peer's unsent
// replies are below the limit. Refuse drops the frame without an answer, RefuseWithBusy sends
// ServerIsBusy, and Disconnect closes the session at once.
bool LobbyServer::Admit(Session& session, std::int64_t nowMs) {
    const RequestBudget::Decision decision =
        session.budget.Take(nowMs, session.unsentReplies < mConfig.maxUnsentReplies);
    if (decision.refusalsToLog > 0) {
        mLogger.Warn(
            "over budget " + PeerLabel(session) +
            ": requests refused since the last report: " + std::to_string(decision.refusalsToLog));
    }
    switch (decision.verdict) {
    case RequestBudget::Verdict::Serve:
        return true;
    case RequestBudget::Verdict::Refuse:
        return false;
    case RequestBudget::Verdict::RefuseWithBusy:
        SendBadCommand(session, EnumBadCommand::ServerIsBusy);
        return false;
    case RequestBudget::Verdict::Disconnect:
        Close(session,
              "over its request budget for " + std::to_string(mConfig.maxBusySeconds) + " s, " +
                  std::to_string(session.budget.RefusedInSpell()) + " requests refused",
              Farewell::Now);
        return false;
    }
    return false;
}

void LobbyServer::SendBadCommand(Session& session, EnumBadCommand code) {
    protocol::messages::BadCommand{code}.Write(mWriter);
    mTurn.Queue(session, mWriter.Message());
}

// The count lasts for the whole session and is raised before the comparison: with maxBadFrames at
// 3, the third malformed frame disconnects.
void LobbyServer::NoteMalformed(Session& session, std::string_view why) {
    ++session.badFrames;
    mLogger.Warn("malformed frame " + PeerLabel(session) + ": " + std::string(why));
    if (session.badFrames >= mConfig.maxBadFrames) {
        Close(session, std::to_string(session.badFrames) + " malformed frames");
    }
}

void LobbyServer::Close(Session& session, std::string_view why, Farewell farewell) {
    mLogger.Warn("disconnecting " + PeerLabel(session) + ": " + std::string(why));
    // From here OnReceive and RefuseOversized ignore the peer, though its session stays in
    // mSessions for now.
    session.closing = true;
    mTurn.Close(session, farewell);
}

// Repeats turns only while some host stopped at a limit; a round that empties both queues is the
// last. The time is checked between rounds, so a round already begun is finished, committed and
// sent.
void LobbyServer::Drain() {
    const std::int64_t endMs = SteadyMilliseconds() + DrainMs;
    for (bool more = true; more && SteadyMilliseconds() < endMs;) {
        more = false;
        mTurns.Begin();
        for (transport::EnetHost& host : mHosts) {
            if (host) {
                // Service stands on the left so that the short circuit cannot skip the second host
                // once the first has more.
                more = Service(host) || more;
            }
        }
        EndTurn();
    }
    DisconnectAll();
}

void LobbyServer::DisconnectAll() {
    for (auto& [peer, session] : mSessions) {
        // ENet raises no disconnect event for this call, so OnDisconnect will not run and the
        // sessions are cleared here.
        enet_peer_disconnect_now(peer, 0);
    }
    // Keeps the destructor's call quiet when Drain has already emptied the map.
    if (!mSessions.empty()) {
        mLogger.Info("disconnected " + std::to_string(mSessions.size()) + " peers");
    }
    mSessions.clear();
}

} // namespace server
