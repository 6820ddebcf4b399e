/*
 * Drives an ENet client host without blocking and turns its events into handler calls. Connect()
 * makes the host and a notifier on its socket and starts a peer; from then on Poll() drains the
 * host's events into Deliver(), which hands a received packet to DeliverFrames() to be split by
 * message type. mPeer names the current connection, and events of another peer reach no handler.
 * Since a handler may shut the client down or change the live list, the code checks its state
 * again after such calls.
 */
#include "engine/net/NetworkClient.h"

#include "protocol/FrameSplitter.h"
#include "transport/EnetPacket.h"

#include <QSocketNotifier>
#include <algorithm>
#include <vector>

namespace engine {

namespace {

/// Every client alive, for PollAll.
std::vector<NetworkClient*>& LiveClients() {
    static std::vector<NetworkClient*> clients;
    return clients;
}

// Compares addresses only and never dereferences `client`, so it may be asked about one that is
// already destroyed.
bool IsLive(const NetworkClient* client) {
    const auto& clients = LiveClients();
    return std::find(clients.begin(), clients.end(), client) != clients.end();
}

// An empty handler becomes null, which the event deliveries test before calling.
template <typename Handler> std::shared_ptr<Handler> Share(Handler handler) {
    return handler ? std::make_shared<Handler>(std::move(handler)) : nullptr;
}

} // namespace

NetworkClient::NetworkClient(transport::TransportSettings settings, std::size_t maxConnections)
    : mSettings(settings), mMaxConnections(maxConnections) {
    LiveClients().push_back(this);
}

NetworkClient::~NetworkClient() {
    auto& clients = LiveClients();
    clients.erase(std::remove(clients.begin(), clients.end(), this), clients.end());
}

bool NetworkClient::Connect(const std::string& host, std::uint16_t port) {
    std::string error;
    if (!mLibrary.Ok()) {
        ReportError("cannot initialise ENet");
        return false;
    }
    // The host and its notifier are made on the first attempt and reused by later ones.
    if (!mHost) {
        mHost = transport::EnetHost::Client(mMaxConnections, mSettings, error);
        if (!mHost) {
            ReportError(error);
            return false;
        }
        mNotifier =
            std::make_unique<QSocketNotifier>(mHost.SocketDescriptor(), QSocketNotifier::Read);
        QObject::connect(mNotifier.get(), &QSocketNotifier::activated, [this] { Poll(); });
    }
    mPeer = mHost.Connect(host, port, mSettings, error);
    if (mPeer == nullptr) {
        ReportError(error);
        return false;
    }
    enet_host_flush(mHost.get());
    return true;
}

void NetworkClient::SetConnectedHandler(EventHandler handler) {
    mOnConnected = Share(std::move(handler));
}

void NetworkClient::SetDisconnectedHandler(EventHandler handler) {
    mOnDisconnected = Share(std::move(handler));
}

void NetworkClient::SetErrorHandler(ErrorHandler handler) {
    mOnError = Share(std::move(handler));
}

void NetworkClient::RegisterHandler(protocol::EnumRpc type, MessageHandler handler) {
    mHandlers[static_cast<std::int16_t>(type)] = Share(std::move(handler));
}

void NetworkClient::UnregisterHandler(protocol::EnumRpc type) {
    mHandlers.erase(static_cast<std::int16_t>(type));
}

void NetworkClient::UnregisterHandlers() {
    mOnConnected.reset();
    mOnDisconnected.reset();
    mOnError.reset();
    mHandlers.clear();
}

bool NetworkClient::Send(const protocol::Writer& writer) {
    if (!mConnected || writer.Message().empty() ||
        !transport::SendReliable(mPeer, writer.Message())) {
        return false;
    }
    enet_host_flush(mHost.get());
    return true;
}

// mPeer is kept so that the disconnect event still matches it in Deliver(); with mConnected
// cleared, a second call sends no second request.
void NetworkClient::Disconnect() {
    if (mPeer != nullptr && mConnected) {
        enet_peer_disconnect(mPeer, 0);
        enet_host_flush(mHost.get());
    }
    mConnected = false;
}

void NetworkClient::Shutdown() {
    // The notifier goes first because it watches the host's socket. mPeer points into the host's
    // memory, so it is cleared along with it.
    mNotifier.reset();
    mHost = transport::EnetHost();
    mPeer = nullptr;
    mConnected = false;
}

void NetworkClient::Poll() {
    if (mPolling) {
        return;
    }
    mPolling = true;
    if (!mPendingError.empty()) {
        // Moved out before the handler runs, so a Connect() that fails inside it leaves its own
        // error for the next Poll().
        const std::string why = std::exchange(mPendingError, std::string());
        if (const auto handler = mOnError) {
            (*handler)(why);
        }
    }
    ENetEvent event;
    // A timeout of 0 takes what is there without waiting; mHost is tested again each round because
    // a handler may have called Shutdown().
    while (mHost && enet_host_service(mHost.get(), &event, 0) > 0) {
        Deliver(event);
    }
    mPolling = false;
}

void NetworkClient::PollAll() {
    // Copied, as handlers that create or destroy clients change the list while it is walked.
    const std::vector<NetworkClient*> snapshot = LiveClients();
    for (NetworkClient* client : snapshot) {
        // A handler of an earlier client may have destroyed this one.
        if (IsLive(client)) {
            client->Poll();
        }
    }
}

void NetworkClient::Deliver(const ENetEvent& event) {
    switch (event.type) {
    case ENET_EVENT_TYPE_CONNECT:
        if (event.peer == mPeer) {
            mConnected = true;
            if (const auto handler = mOnConnected) {
                (*handler)();
            }
        }
        break;
    case ENET_EVENT_TYPE_DISCONNECT:
        if (event.peer == mPeer) {
            // Both are cleared before the handler runs, so a Connect() made inside it keeps its
            // new mPeer.
            mConnected = false;
            mPeer = nullptr;
            if (const auto handler = mOnDisconnected) {
                (*handler)();
            }
        }
        break;
    case ENET_EVENT_TYPE_RECEIVE: {
        // ENet hands a received packet over to the application, so it is wrapped before the peer
        // test, also when its frames are then ignored.
        const transport::EnetPacket packet(event.packet);
        if (event.peer == mPeer) {
            DeliverFrames(packet.Bytes());
        }
        break;
    }
    case ENET_EVENT_TYPE_NONE:
        break;
    }
}

void NetworkClient::DeliverFrames(std::span<const std::uint8_t> packet) {
    protocol::FrameSplitter splitter(packet);
    while (auto frame = splitter.Next()) {
        // Looked up frame by frame, so a handler registered while one frame is handled already
        // serves the next frame of the same packet.
        const auto found = mHandlers.find(frame->type);
        if (found == mHandlers.end()) {
            continue;
        }
        const std::shared_ptr<MessageHandler> handler = found->second;
        (*handler)(frame->payload);
        if (!mHost) {
            return; // the handler shut the client down
        }
    }
}

// Holds one error, the latest, until Poll() takes it out; Poll() does so even when no host could
// be made.
void NetworkClient::ReportError(std::string why) {
    mPendingError = std::move(why);
}

} // namespace engine
