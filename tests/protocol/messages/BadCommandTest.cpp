/*
 * Checks in both directions a message whose whole payload is one Int32 code, then how its reader
 * treats payloads that are too long or too short.
 */
#include "protocol/messages/BadCommand.h"

#include "MessageBytes.h"

#include <gtest/gtest.h>

namespace {

using protocol::EnumBadCommand;
using protocol::Reader;
using protocol::messages::BadCommand;

TEST(BadCommand, CarriesItsCodeAsOneInt32) {
    struct Case {
        const char* name;
        EnumBadCommand code;
        Bytes frame;
    };
    // Code 12 has no name in the enum but must survive the round trip unchanged, so the reader
    // cannot reject values it doesn't know.
    const Case cases[] = {
        {"InnerError",
         EnumBadCommand::InnerError,
         {0x04, 0x00, 0x65, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"ServerIsBusy",
         EnumBadCommand::ServerIsBusy,
         {0x04, 0x00, 0x65, 0x00, 0x03, 0x00, 0x00, 0x00}},
        {"UnnamedCode", EnumBadCommand{12}, {0x04, 0x00, 0x65, 0x00, 0x0C, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Written(BadCommand{c.code}), c.frame);
        Reader in;
        EXPECT_EQ(ReadPayload<BadCommand>(c.frame, in), BadCommand{c.code});
    }
}

TEST(BadCommand, ExtraBytesAreLeftAndAShortPayloadIsRefused) {
    Reader in;
    // The payload is 6 bytes and the code takes 4, so two must remain unread without making the
    // read fail.
    const Bytes longer{0x06, 0x00, 0x65, 0x00, 0x01, 0x00, 0x00, 0x00, 0xAA, 0xBB};
    EXPECT_EQ(ReadPayload<BadCommand>(longer, in), BadCommand{EnumBadCommand::BadVersion});
    EXPECT_EQ(in.Remaining(), 2U);

    const Bytes shorter{0x03, 0x00, 0x65, 0x00, 0x01, 0x00, 0x00};
    // The reader can be reused because ReadPayload replaces it with a fresh one for each frame.
    EXPECT_FALSE(ReadPayload<BadCommand>(shorter, in));
    EXPECT_TRUE(in.Failed());
}

} // namespace
