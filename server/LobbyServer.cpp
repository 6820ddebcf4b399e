#include "server/LobbyServer.h"

#include "protocol/messages/BadCommand.h"
#include "transport/EnetPacket.h"

#include <chrono>
#include <poll.h>

namespace server {

namespace {

using protocol::EnumBadCommand;

/// Events handled from one host before the other gets its turn, so a flood on one port cannot
/// starve the other.
constexpr int EventsPerTurn = 1024;
/// Longest wait for traffic: ENet's pings, retransmits and timeouts need regular service, and a
/// stop request is noticed within this time.
constexpr int MaxWaitMs = 5;

std::int64_t SteadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

std::string UserLabel(const Session& session) {
    return session.loggedIn ? " user=" + std::to_string(session.userId) : std::string();
}

} // namespace

LobbyServer::LobbyServer(const ServerConfig& config, Logger& logger)
    : mConfig(config), mLogger(logger) {}

LobbyServer::~LobbyServer() {
    DisconnectAll();
}

bool LobbyServer::Listen(std::string& error) {
    if (!mLibrary.Ok()) {
        error = "cannot initialise ENet";
        return false;
    }
    const transport::TransportSettings settings{.timeoutMs = mConfig.timeoutMs};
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

void LobbyServer::Run(const std::atomic<bool>& stop) {
    while (!stop.load()) {
        Poll(MaxWaitMs);
    }
    DisconnectAll();
}

void LobbyServer::Poll(int waitMs) {
    std::array<pollfd, 2> sockets{};
    for (std::size_t i = 0; i < mHosts.size(); ++i) {
        sockets[i] = pollfd{mHosts[i].SocketDescriptor(), POLLIN, 0};
    }
    // EINTR (a stop signal) and timeouts simply lead to the service round below.
    const bool backlog = mBacklog[0] || mBacklog[1];
    ::poll(sockets.data(), sockets.size(), backlog ? 0 : std::min(waitMs, MaxWaitMs));
    const std::int64_t nowMs = SteadyMilliseconds();
    for (std::size_t i = 0; i < mHosts.size(); ++i) {
        // A service pass walks every peer slot of the host, so a quiet host is only serviced as
        // often as its pings, retransmits and timeouts need.
        const bool readable = (sockets[i].revents & POLLIN) != 0;
        if (mHosts[i] && (readable || mBacklog[i] || nowMs - mLastServiceMs[i] >= MaxWaitMs)) {
            mLastServiceMs[i] = nowMs;
            mBacklog[i] = Service(mHosts[i]);
        }
    }
}

bool LobbyServer::Service(transport::EnetHost& host) {
    ENetEvent event;
    int handled = 0;
    for (; handled < EventsPerTurn && enet_host_service(host.get(), &event, 0) > 0; ++handled) {
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT:
            OnConnect(event.peer);
            break;
        case ENET_EVENT_TYPE_RECEIVE: {
            const transport::EnetPacket packet(event.packet);
            OnReceive(event.peer, packet.Bytes());
            break;
        }
        case ENET_EVENT_TYPE_DISCONNECT:
            OnDisconnect(event.peer);
            break;
        case ENET_EVENT_TYPE_NONE:
            break;
        }
    }
    enet_host_flush(host.get());
    return handled == EventsPerTurn;
}

void LobbyServer::OnConnect(ENetPeer* peer) {
    transport::ApplyPeerTimeout(peer, mConfig.timeoutMs);
    auto session = std::make_unique<Session>(peer, transport::DescribeAddress(peer->address),
                                             RateLimiter(mConfig.rateLimit, mConfig.rateBurst));
    mLogger.Info("connect peer=" + session->address);
    mSessions[peer] = std::move(session);
}

void LobbyServer::OnDisconnect(ENetPeer* peer) {
    const auto found = mSessions.find(peer);
    if (found == mSessions.end()) {
        return;
    }
    mLogger.Info("disconnect peer=" + found->second->address + UserLabel(*found->second));
    mSessions.erase(found);
}

void LobbyServer::OnReceive(ENetPeer* peer, std::span<const std::uint8_t> packet) {
    const auto found = mSessions.find(peer);
    if (found == mSessions.end() || found->second->closing) {
        return;
    }
    Session& session = *found->second;
    const std::int64_t nowMs = SteadyMilliseconds();
    protocol::FrameSplitter splitter(packet);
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

bool LobbyServer::HandleFrame(Session& session, protocol::Frame& frame, std::int64_t nowMs) {
    if (!session.budget.Allow(nowMs)) {
        if (!session.overBudget) {
            mLogger.Warn("rate limit peer=" + session.address + UserLabel(session));
        }
        session.overBudget = true;
        SendBadCommand(session, EnumBadCommand::ServerIsBusy);
        return false;
    }
    session.overBudget = false;

    Request request{session, frame.payload, mWriter};
    const Outcome outcome = mDispatcher.Dispatch(frame.type, request);
    switch (outcome.kind) {
    case Outcome::Kind::Reply:
        SendReply(session);
        break;
    case Outcome::Kind::Silent:
        break;
    case Outcome::Kind::Refuse:
        SendBadCommand(session, outcome.code);
        break;
    case Outcome::Kind::Malformed:
        SendBadCommand(session, EnumBadCommand::BadData);
        NoteMalformed(session, "type " + std::to_string(frame.type) + ": " + frame.payload.Error());
        break;
    }
    return true;
}

void LobbyServer::SendReply(Session& session) {
    if (mWriter.Message().empty()) {
        mLogger.Error("reply not sent peer=" + session.address + ": " + mWriter.Error());
        SendBadCommand(session, EnumBadCommand::InnerError);
        return;
    }
    transport::SendReliable(session.peer, mWriter.Message());
}

void LobbyServer::SendBadCommand(Session& session, EnumBadCommand code) {
    protocol::messages::BadCommand{code}.Write(mWriter);
    transport::SendReliable(session.peer, mWriter.Message());
}

void LobbyServer::NoteMalformed(Session& session, std::string_view why) {
    ++session.badFrames;
    mLogger.Warn("malformed frame peer=" + session.address + UserLabel(session) + ": " +
                 std::string(why));
    if (session.badFrames >= mConfig.maxBadFrames) {
        mLogger.Warn("disconnecting peer=" + session.address + UserLabel(session) + ": " +
                     std::to_string(session.badFrames) + " malformed frames");
        session.closing = true;
        // After the queued replies: the peer learns why before the link goes.
        enet_peer_disconnect_later(session.peer, 0);
    }
}

void LobbyServer::DisconnectAll() {
    for (auto& [peer, session] : mSessions) {
        enet_peer_disconnect_now(peer, 0);
    }
    if (!mSessions.empty()) {
        mLogger.Info("disconnected " + std::to_string(mSessions.size()) + " peers");
    }
    mSessions.clear();
}

} // namespace server
