/*
 * Walks the commands of one raw ENet datagram and reports the largest total length its fragments
 * announce. The flags in the first two bytes decide whether to read on and where the commands
 * begin. Each command's fixed size plus the data length it carries then leads to the next one.
 * Sizes and field offsets come from ENet's own protocol structs, so the walk follows their layout.
 */
#include "transport/DatagramScan.h"

#include <algorithm>
#include <cstddef>
#include <enet/enet.h>

namespace transport {

namespace {

/// A big-endian (network order) number of `byteCount` bytes at `at`.
std::uint32_t NetworkOrder(const std::uint8_t* at, std::size_t byteCount) {
    // Built byte by byte, so neither the machine's byte order nor alignment matters: 0x01 0x2C
    // gives 256 + 44 = 300. The caller makes sure the bytes exist.
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < byteCount; ++i) {
        value = (value << 8) | at[i];
    }
    return value;
}

/// Where the 16-bit data length of a command that carries data sits; 0 for other commands.
std::size_t DataLengthOffset(std::uint8_t command) {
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
        // 0 can stand for "no data" because every command struct starts with its command header,
        // never with the length.
        return 0;
    }
}

} // namespace

std::uint32_t LargestAnnouncedPacket(std::span<const std::uint8_t> datagram) {
    constexpr std::size_t PeerIdSize = sizeof(enet_uint16);
    if (datagram.size() < PeerIdSize) {
        return 0;
    }
    const std::uint32_t flags = NetworkOrder(datagram.data(), PeerIdSize);
    if ((flags & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0) {
        return 0; // this host has no decompressor: ENet drops the datagram unread
    }
    std::size_t at = (flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? sizeof(ENetProtocolHeader)
                                                                        : PeerIdSize;
    std::uint32_t largest = 0;
    while (at + sizeof(ENetProtocolCommandHeader) <= datagram.size()) {
        const std::uint8_t command = datagram[at] & ENET_PROTOCOL_COMMAND_MASK;
        // The masked number can still lie above ENet's table of command sizes, hence the test
        // before the lookup. A size of 0 ends the walk, as it gives no way to find the next
        // command.
        const std::size_t size =
            command < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(command) : 0;
        if (size == 0 || at + size > datagram.size()) {
            break;
        }
        if (command == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT ||
            command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT) {
            const std::uint32_t total =
                NetworkOrder(datagram.data() + at + offsetof(ENetProtocolSendFragment, totalLength),
                             sizeof(enet_uint32));
            largest = std::max(largest, total);
        }
        const std::size_t dataAt = DataLengthOffset(command);
        const std::size_t data =
            dataAt == 0 ? 0 : NetworkOrder(datagram.data() + at + dataAt, sizeof(enet_uint16));
        // A fragment command of 24 bytes carrying 100 bytes of data moves `at` by 124. A length
        // that leads past the end makes the loop condition fail before anything is read there.
        at += size + data;
    }
    return largest;
}

} // namespace transport
