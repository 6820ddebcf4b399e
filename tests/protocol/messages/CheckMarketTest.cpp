/*
 * Checks the empty request and the one-integer reply that share a message code, so only the
 * direction tells the two apart.
 */
#include "protocol/messages/CheckMarket.h"

#include "MessageBytes.h"

#include <gtest/gtest.h>

namespace {

using protocol::Reader;
using protocol::messages::CheckMarketReply;
using protocol::messages::CheckMarketRequest;

TEST(CheckMarket, TheRequestHasNoFields) {
    const Bytes frame{0x00, 0x00, 0x72, 0x00};
    EXPECT_EQ(Written(CheckMarketRequest{}), frame);
    Reader in;
    EXPECT_TRUE(ReadPayload<CheckMarketRequest>(frame, in));
}

TEST(CheckMarket, TheReplyCarriesTheNewestStamp) {
    struct Case {
        const char* name;
        std::int32_t stamp;
        Bytes frame;
    };
    // A stamp of -1 is sent like any other value, as four FF bytes, and must read back as -1 and
    // not as a missing field.
    const Case cases[] = {
        {"Stamp", 42, {0x04, 0x00, 0x72, 0x00, 0x2A, 0x00, 0x00, 0x00}},
        {"NoneRecorded", -1, {0x04, 0x00, 0x72, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Written(CheckMarketReply{c.stamp}), c.frame);
        Reader in;
        EXPECT_EQ(ReadPayload<CheckMarketReply>(c.frame, in), CheckMarketReply{c.stamp});
    }
    Reader in;
    // Two of the four stamp bytes are not enough: the read gives no reply and fails the reader.
    EXPECT_FALSE(ReadPayload<CheckMarketReply>({0x02, 0x00, 0x72, 0x00, 0x2A, 0x00}, in));
    EXPECT_TRUE(in.Failed());
}

} // namespace
