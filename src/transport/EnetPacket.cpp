/*
 * Wraps ENet packets so that a packet is freed by whichever side holds it: ENet once a send has
 * queued it, this object otherwise.
 */
#include "transport/EnetPacket.h"

#include "transport/TransportSettings.h"

#include <utility>

namespace transport {

EnetPacket EnetPacket::Reliable(std::span<const std::uint8_t> bytes) {
    return EnetPacket(enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
}

EnetPacket& EnetPacket::operator=(EnetPacket&& other) noexcept {
    if (this != &other) {
        // The old packet moves into a temporary whose destructor releases it under the same
        // reference check; `other` is left empty.
        EnetPacket dropped(std::exchange(mPacket, std::exchange(other.mPacket, nullptr)));
    }
    return *this;
}

EnetPacket::~EnetPacket() {
    // A packet that ENet queued somewhere holds references and is ENet's to release.
    if (mPacket != nullptr && mPacket->referenceCount == 0) {
        enet_packet_destroy(mPacket);
    }
}

std::span<const std::uint8_t> EnetPacket::Bytes() const {
    if (mPacket == nullptr) {
        return {};
    }
    return {mPacket->data, mPacket->dataLength};
}

bool EnetPacket::Send(ENetPeer* peer, std::uint8_t channel) {
    if (mPacket == nullptr || enet_peer_send(peer, channel, mPacket) != 0) {
        return false;
    }
    // Forgotten so the destructor leaves it alone; a refused send returns above with the packet
    // still held.
    mPacket = nullptr;
    return true;
}

bool SendReliable(ENetPeer* peer, std::span<const std::uint8_t> frames) {
    return EnetPacket::Reliable(frames).Send(peer, ReliableChannel);
}

} // namespace transport
