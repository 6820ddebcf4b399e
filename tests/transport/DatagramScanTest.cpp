/*
 * Checks how the largest packet size is read from the raw bytes of an ENet datagram, without a
 * host or a socket. The helpers build such datagrams by hand: single commands are written field by
 * field in network byte order, then joined behind a datagram header. One table of cases runs them
 * through the scan, including cut, compressed and unknown input, where the result must be 0 or
 * come from what can still be read.
 */
#include "transport/DatagramScan.h"

#include <enet/enet.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using transport::LargestAnnouncedPacket;

constexpr std::uint8_t AcknowledgeFlag = ENET_PROTOCOL_COMMAND_FLAG_ACKNOWLEDGE;

// Appends the lowest `byteCount` bytes of `value`, highest first: 300000 in four bytes gives 00 04
// 93 E0. The loop tests `i` before lowering it, so the unsigned counter ends at 0 without wrapping
// into the body.
void PutNetworkOrder(Bytes& out, std::uint32_t value, std::size_t byteCount) {
    for (std::size_t i = byteCount; i-- > 0;) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

/// A reliable fragment command with `dataLength` bytes of data, announcing `total` bytes.
Bytes Fragment(std::uint32_t total, std::uint16_t dataLength, std::uint8_t command) {
    // The second byte is the channel. `total` is written as given and need not match the data, so
    // a few bytes can announce a huge packet.
    Bytes out{command, 0};
    PutNetworkOrder(out, 1, 2);          // reliable sequence number
    PutNetworkOrder(out, 1, 2);          // start sequence number
    PutNetworkOrder(out, dataLength, 2); // data length
    PutNetworkOrder(out, 2, 4);          // fragment count
    PutNetworkOrder(out, 0, 4);          // fragment number
    PutNetworkOrder(out, total, 4);      // total length
    PutNetworkOrder(out, 0, 4);          // fragment offset
    // 24 bytes, compared before the data is added, so a field of the wrong width shows up here and
    // not as a puzzling scan result.
    EXPECT_EQ(out.size(), sizeof(ENetProtocolSendFragment));
    out.resize(out.size() + dataLength, 0xAB);
    return out;
}

/// A reliable send of `dataLength` bytes.
Bytes Reliable(std::uint16_t dataLength) {
    Bytes out{ENET_PROTOCOL_COMMAND_SEND_RELIABLE | AcknowledgeFlag, 0};
    PutNetworkOrder(out, 1, 2);
    PutNetworkOrder(out, dataLength, 2);
    out.resize(out.size() + dataLength, 0xCD);
    return out;
}

Bytes Datagram(std::uint16_t flags, std::initializer_list<Bytes> commands) {
    Bytes out;
    // The flags share their 16 bits with the peer number: with the sent time flag the field is
    // 0x8001.
    PutNetworkOrder(out, flags | 0x0001, 2); // peer 1
    // The sent time is present only with its flag, so the first command starts at byte 4 or at
    // byte 2.
    if ((flags & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0) {
        PutNetworkOrder(out, 1234, 2);
    }
    for (const Bytes& command : commands) {
        out.insert(out.end(), command.begin(), command.end());
    }
    return out;
}

TEST(DatagramScan, FindsTheLargestPacketItsFragmentsAnnounce) {
    constexpr std::uint16_t SentTime = ENET_PROTOCOL_HEADER_FLAG_SENT_TIME;
    constexpr std::uint8_t Unreliable = ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT;
    constexpr std::uint8_t ReliableFragment = ENET_PROTOCOL_COMMAND_SEND_FRAGMENT | AcknowledgeFlag;
    Bytes cut = Datagram(SentTime, {Fragment(900000, 10, ReliableFragment)});
    cut.resize(cut.size() - 5); // the fragment's data runs past the end: its header still counts
    Bytes headerCut = Datagram(SentTime, {Fragment(900000, 10, ReliableFragment)});
    // Four bytes of datagram header and eight of the command's 24. The total length would start at
    // byte 20, so there is nothing to report.
    headerCut.resize(12);
    struct Case {
        const char* name;
        Bytes datagram;
        std::uint32_t largest;
    };
    // In `BehindASend` the scan has to step over 6 + 40 bytes to reach the fragments and then keep
    // the larger of two totals. Command number 15 does not exist in ENet, so its length is unknown
    // and the fragment behind it cannot be found.
    const Case cases[] = {
        {"Empty", {}, 0},
        {"OnlyAHeader", Datagram(SentTime, {}), 0},
        {"ReliableSend", Datagram(SentTime, {Reliable(100)}), 0},
        {"OneFragment", Datagram(SentTime, {Fragment(300000, 8, ReliableFragment)}), 300000},
        {"WithoutSentTime", Datagram(0, {Fragment(300000, 8, ReliableFragment)}), 300000},
        {"UnreliableFragment", Datagram(SentTime, {Fragment(70000, 8, Unreliable)}), 70000},
        {"BehindASend",
         Datagram(SentTime, {Reliable(40), Fragment(5000, 4, ReliableFragment),
                             Fragment(800000, 4, ReliableFragment)}),
         800000},
        {"CompressedIsNotRead",
         Datagram(SentTime | ENET_PROTOCOL_HEADER_FLAG_COMPRESSED,
                  {Fragment(800000, 4, ReliableFragment)}),
         0},
        {"DataPastTheEnd", cut, 900000},
        {"CommandHeaderCut", headerCut, 0},
        {"UnknownCommandStops",
         Datagram(SentTime, {Bytes{0x0F, 0, 0, 1}, Fragment(800000, 4, ReliableFragment)}), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(LargestAnnouncedPacket(c.datagram), c.largest);
    }
}

} // namespace
