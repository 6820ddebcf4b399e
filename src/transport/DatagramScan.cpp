/*
 * Walks the commands of a raw ENet datagram and reports the fragments among them, without changing
 * the bytes or keeping state. Each step moves past a command's fixed part and the data it carries,
 * so a wrong size would misplace every later command. EnetHost::Intercept relies on this walk to
 * judge a datagram before ENet takes it.
 */
#include "transport/DatagramScan.h"

#include <algorithm>
#include <cstddef>
#include <enet/enet.h>

namespace transport {

namespace {

/// A big-endian (network order) number of `byteCount` bytes at `at`.
std::uint32_t NetworkOrder(const std::uint8_t* at, std::size_t byteCount) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < byteCount; ++i) {
        // The first byte ends up highest: 0x01 0x2C gives 1 * 256 + 44 = 300.
        value = (value << 8) | at[i];
    }
    return value;
}

/// Where the 16-bit data length of a command that carries data sits; 0 for other commands.
std::size_t DataLengthOffset(std::uint8_t command) {
    // Every ENet command struct starts with the command header, so no length field sits at offset
    // 0 and 0 is free to mean "no data".
    switch (command) {
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE:
        return offsetof(ENetProtocolSendReliable, dataLength);
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE:
        return offsetof(ENetProtocolSendUnreliable, dataLength);
    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED:
        return offsetof(ENetProtocolSendUnsequenced, dataLength);
    case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT:
        return offsetof(ENetProtocolSendFragment, dataLength);
    default:
        return 0;
    }
}

} // namespace

void ForEachFragment(std::span<const std::uint8_t> datagram,
                     const std::function<void(const AnnouncedFragment&)>& visit) {
    constexpr std::size_t PeerIdSize = sizeof(enet_uint16);
    if (datagram.size() < PeerIdSize) {
        return;
    }
    // The flags share these 16 bits with the peer ID, so they are only tested through masks.
    const std::uint32_t flags = NetworkOrder(datagram.data(), PeerIdSize);
    if ((flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0) {
        return; // this host has no decompressor: ENet drops the datagram unread
    }
    // The sent time is the header's optional last field; without it the commands start right after
    // the peer ID.
    std::size_t at = (flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? sizeof(ENetProtocolHeader)
                                                                        : PeerIdSize;
    while (at + sizeof(ENetProtocolCommandHeader) <= datagram.size()) {
        const std::uint8_t command = datagram[at] & ENET_PROTOCOL_COMMAND_MASK;
        const std::size_t size =
            command < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(command) : 0;
        // A size of 0 would leave the walk unable to advance. The bounds check covers the whole
        // fixed part, which keeps the field reads below inside the datagram.
        if (size == 0 || at + size > datagram.size()) {
            break;
        }
        if (command == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT ||
            command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT) {
            const std::uint8_t* fragment = datagram.data() + at;
            visit({.channel = fragment[offsetof(ENetProtocolCommandHeader, channelID)],
                   .startSequence = static_cast<std::uint16_t>(NetworkOrder(
                       fragment + offsetof(ENetProtocolSendFragment, startSequenceNumber),
                       sizeof(enet_uint16))),
                   .totalLength =
                       NetworkOrder(fragment + offsetof(ENetProtocolSendFragment, totalLength),
                                    sizeof(enet_uint32)),
                   .reliable = command == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT});
        }
        const std::size_t dataAt = DataLengthOffset(command);
        const std::size_t data =
            dataAt == 0 ? 0 : NetworkOrder(datagram.data() + at + dataAt, sizeof(enet_uint16));
        // The data length comes from the sender unchecked; one that overshoots moves `at` past the
        // end, and the loop condition then stops the walk.
        at += size + data;
    }
}

std::uint32_t LargestAnnouncedPacket(std::span<const std::uint8_t> datagram) {
    std::uint32_t largest = 0;
    // Every fragment repeats its packet's whole length, so the lengths are compared, not added:
    // three fragments of a 4000-byte packet give 4000.
    ForEachFragment(datagram, [&largest](const AnnouncedFragment& fragment) {
        largest = std::max(largest, fragment.totalLength);
    });
    return largest;
}

} // namespace transport
