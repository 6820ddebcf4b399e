#pragma once
// Many simulated apps on one ENet client host, driven in waves of one request each.

#include "transport/EnetHost.h"
#include "transport/EnetLibrary.h"

#include <chrono>
#include <cstdint>
#include <vector>

namespace bench {

using Bytes = std::vector<std::uint8_t>;

class LoadClient {
public:
    explicit LoadClient(std::size_t peers);
    /// Tells the server every peer is leaving, so no stale sessions linger between benchmarks.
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

    std::size_t PeerCount() const { return mPeers.size(); }

private:
    transport::EnetLibrary mLibrary;
    transport::EnetHost mHost;
    std::vector<ENetPeer*> mPeers;
    std::vector<std::chrono::steady_clock::time_point> mSentAt;
    std::vector<bool> mAnswered;
};

} // namespace bench
