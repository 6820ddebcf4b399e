#pragma once
// Ownership of one ENet packet.

#include <cstdint>
#include <enet/enet.h>
#include <span>

namespace transport {

/// Owns an ENetPacket and destroys it, unless `Send` handed it to ENet, which then releases it
/// once it has been delivered. Move-only.
class EnetPacket {
public:
    /// A copy of `bytes` for the reliable channel. Empty when ENet could not allocate it.
    static EnetPacket Reliable(std::span<const std::uint8_t> bytes);
    /// Takes over a packet ENet delivered in a receive event.
    explicit EnetPacket(ENetPacket* adopted) : mPacket(adopted) {}

    EnetPacket(EnetPacket&& other) noexcept : mPacket(other.mPacket) { other.mPacket = nullptr; }
    EnetPacket& operator=(EnetPacket&& other) noexcept;
    EnetPacket(const EnetPacket&) = delete;
    EnetPacket& operator=(const EnetPacket&) = delete;
    ~EnetPacket();

    explicit operator bool() const { return mPacket != nullptr; }
    std::span<const std::uint8_t> Bytes() const;

    /// Queues the packet on `channel` of `peer`. On success ENet owns the packet and this object
    /// is empty; on failure this object still owns it. Returns whether it was queued.
    bool Send(ENetPeer* peer, std::uint8_t channel);

private:
    ENetPacket* mPacket = nullptr;
};

/// Sends whole frames to a peer on the lobby's reliable channel. Returns whether they were queued.
bool SendReliable(ENetPeer* peer, std::span<const std::uint8_t> frames);

} // namespace transport
