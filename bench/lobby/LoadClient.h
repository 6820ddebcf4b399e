#pragma once
// Many simulated apps on one ENet client host: connected together, then driven in waves (every peer
// one request and its reply) or request by request from a caller's own loop. One thread uses one
// client; a load of many peers spreads them over several clients on several threads.

#include "transport/EnetHost.h"
#include "transport/EnetLibrary.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace bench {

using Bytes = std::vector<std::uint8_t>;

class LoadClient {
public:
    /// What the host reported about one of its peers.
    struct Event {
        enum class Kind { Received, Disconnected };
        Kind kind;
        std::size_t peer;
        /// The received packet (frames back to back); valid during the handler only.
        std::span<const std::uint8_t> packet;
    };
    using EventHandler = std::function<void(const Event&)>;

    /// How a request travels: as the app sends it, or unsequenced on the same channel (what a
    /// crafted client may do).
    enum class Delivery { Reliable, Unsequenced };

    explicit LoadClient(std::size_t peers);
    /// Tells the server every peer still connected is leaving, so no stale sessions linger.
    ~LoadClient();
    LoadClient(const LoadClient&) = delete;
    LoadClient& operator=(const LoadClient&) = delete;

    /// Connects every peer to 127.0.0.1:`port`; false unless all are up within `timeout`.
    bool ConnectAll(std::uint16_t port, std::chrono::milliseconds timeout);
    /// Every peer sends its request (`requests[i]` for peer i, or `requests[0]` for all when there
    /// is one) and waits for one reply packet. Appends each round trip's time in microseconds.
    /// False when a reply is missing after `timeout`.
    bool Wave(const std::vector<Bytes>& requests, std::vector<double>& latenciesUs,
              std::chrono::milliseconds timeout = std::chrono::seconds(5));
    /// Services the host for `duration`, answering pings, without sending anything.
    void Idle(std::chrono::milliseconds duration);

    /// Queues `request` for peer `index`; it leaves at the next Flush or Service.
    void Send(std::size_t index, std::span<const std::uint8_t> request,
              Delivery delivery = Delivery::Reliable);
    void Flush();
    /// Waits up to `waitMs` for traffic, then hands `handler` every event that arrived.
    void Service(int waitMs, const EventHandler& handler);
    /// Disconnects every peer politely; true when the server confirmed each within `timeout`.
    bool DisconnectAll(std::chrono::milliseconds timeout);

    std::size_t PeerCount() const { return mPeers.size(); }
    /// The receive buffer the kernel granted the socket (it caps what the transport asks for).
    int ReceiveBufferBytes() const;

private:
    transport::EnetLibrary mLibrary;
    transport::EnetHost mHost;
    std::vector<ENetPeer*> mPeers;
    std::vector<bool> mConnected;
};

} // namespace bench
