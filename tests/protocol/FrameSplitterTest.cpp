/*
 * Walks packets made of frames laid end to end and checks where the walk stops. A frame is a
 * two-byte payload length, a two-byte signed type, both low byte first, and then the payload.
 * Next() hands out one frame at a time with a reader limited to its payload, and Truncated() tells
 * afterwards whether bytes were left that made no whole frame.
 */
#include "protocol/FrameSplitter.h"

#include "Bytes.h"

#include <gtest/gtest.h>

namespace {

using protocol::FrameSplitter;

TEST(FrameSplitter, WalksFramesBackToBack) {
    const Bytes packet{
        0x00, 0x00, 0x6F, 0x00,                         // MarketItemFirst, no fields
        0x04, 0x00, 0x72, 0x00, 0x2A, 0x00, 0x00, 0x00, // CheckMarket, 42
        0x01, 0x00, 0xFF, 0xFF, 0x01,                   // type -1, one bool
    };
    FrameSplitter splitter(packet);

    auto first = splitter.Next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->type, 111);
    EXPECT_EQ(first->payload.Remaining(), 0U);

    auto second = splitter.Next();
    ASSERT_TRUE(second);
    EXPECT_EQ(second->type, 114);
    EXPECT_EQ(second->payload.ReadInt32(), 42);
    EXPECT_FALSE(second->payload.ReadInt32()) << "the reader must stop at its own frame";

    auto third = splitter.Next();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->type, -1);
    EXPECT_EQ(third->payload.ReadBool(), true);

    EXPECT_FALSE(splitter.Next());
    EXPECT_FALSE(splitter.Truncated());
}

TEST(FrameSplitter, StopsAtAFrameRunningPastThePacket) {
    struct Case {
        const char* name;
        Bytes packet;
        int wholeFrames;
    };
    // The length counts the payload without the four header bytes. In the first case the second
    // frame claims 8 bytes and 2 are there; in the second its header has 3 bytes of 4.
    const Case cases[] = {
        {"LengthPastEnd", {0x00, 0x00, 0x6F, 0x00, 0x08, 0x00, 0x70, 0x00, 0x05, 0x00}, 1},
        {"HeaderCut", {0x00, 0x00, 0x6F, 0x00, 0x00, 0x00, 0x6F}, 1},
        {"OnlyOneByte", {0x04}, 0},
        {"MaximalLength", {0xFF, 0xFF, 0x72, 0x00, 0x01}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameSplitter splitter(c.packet);
        int frames = 0;
        while (splitter.Next()) {
            ++frames;
        }
        EXPECT_EQ(frames, c.wholeFrames);
        EXPECT_TRUE(splitter.Truncated());
        EXPECT_FALSE(splitter.Next()) << "the rest of the packet is dropped";
    }
}

TEST(FrameSplitter, EmptyPacketHasNoFrames) {
    FrameSplitter splitter({});
    EXPECT_FALSE(splitter.Next());
    EXPECT_FALSE(splitter.Truncated());
}

} // namespace
