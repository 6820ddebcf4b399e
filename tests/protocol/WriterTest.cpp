/*
 * Drives the writer through its public calls and compares the finished messages byte for byte. A
 * message goes through Start, any number of field writes and Finish, and can then be taken from
 * Message. The frames in the table share one layout: a 16-bit payload length that leaves out the
 * four header bytes, a 16-bit message code, then the fields, all low byte first. The later tests
 * cover the failure state, which a bad write sets, Finish reports and the next Start clears, and
 * the reuse of one writer for several messages.
 */
#include "protocol/Writer.h"

#include "Bytes.h"
#include "CaseName.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using table_cases::PrintTo;

using protocol::EnumRpc;
using protocol::Writer;

// One row of the frame table, pairing a sequence of writer calls with the complete frame they must
// give, header included.
struct FrameCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    // Calls Start and the field writes but not Finish, which the test body does once for every
    // row.
    std::function<void(Writer&)> build;
    Bytes expected;
};

class WriterFrames : public testing::TestWithParam<FrameCase> {};

// A failed Finish stops the test here and prints the writer's own error, since comparing bytes
// would then say nothing useful.
TEST_P(WriterFrames, ProduceTheExactBytes) {
    Writer writer;
    GetParam().build(writer);
    ASSERT_TRUE(writer.Finish()) << writer.Error();
    EXPECT_EQ(ToBytes(writer.Message()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    EdgeCases, WriterFrames,
    testing::Values(
        FrameCase{"MarketItemFirstHasNoFields",
                  [](Writer& w) { w.Start(EnumRpc::MarketItemFirst); },
                  {0x00, 0x00, 0x6F, 0x00}},
        FrameCase{"MarketItemNextSlotAndUniqueId",
                  [](Writer& w) {
                      // Two Int32 fields make the length 8. The second, 300, is 0x012C and so goes
                      // out as 2C 01 00 00.
                      w.Start(EnumRpc::MarketItemNext);
                      w.WriteInt32(5);
                      w.WriteInt32(300);
                  },
                  {0x08, 0x00, 0x70, 0x00, 0x05, 0x00, 0x00, 0x00, 0x2C, 0x01, 0x00, 0x00}},
        FrameCase{"ThreeLetterString",
                  [](Writer& w) {
                      // A string is a 16-bit byte count followed by its bytes with no terminator,
                      // so "abc" takes 2 + 3 = 5 payload bytes.
                      w.Start(EnumRpc::Fix);
                      w.WriteString("abc");
                  },
                  {0x05, 0x00, 0x6B, 0x00, 0x03, 0x00, 0x61, 0x62, 0x63}},
        FrameCase{"EmptyString",
                  [](Writer& w) {
                      // An empty string still writes its two-byte count, so a reader finds the
                      // field where it expects it.
                      w.Start(EnumRpc::Fix);
                      w.WriteString("");
                  },
                  {0x02, 0x00, 0x6B, 0x00, 0x00, 0x00}},
        FrameCase{"BoolTrueAndFalse",
                  [](Writer& w) {
                      // Each bool takes one whole byte, 1 or 0, with no packing of the two.
                      w.Start(EnumRpc::Fix);
                      w.WriteBool(true);
                      w.WriteBool(false);
                  },
                  {0x02, 0x00, 0x6B, 0x00, 0x01, 0x00}},
        FrameCase{"NegativeInt32IsTwosComplement",
                  [](Writer& w) {
                      w.Start(EnumRpc::CheckMarket);
                      w.WriteInt32(-1);
                  },
                  {0x04, 0x00, 0x72, 0x00, 0xFF, 0xFF, 0xFF, 0xFF}},
        FrameCase{"Int64LowByteFirst",
                  [](Writer& w) {
                      // Every byte of the value differs, so any swapped pair would show in the
                      // comparison.
                      w.Start(EnumRpc::Fix);
                      w.WriteInt64(0x0102030405060708);
                  },
                  {0x08, 0x00, 0x6B, 0x00, 0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01}},
        FrameCase{"FloatIsIeeeSingle",
                  [](Writer& w) {
                      // 1.5 is 0x3FC00000 as an IEEE single, written low byte first as 00 00 C0
                      // 3F.
                      w.Start(EnumRpc::Fix);
                      w.WriteFloat(1.5F);
                  },
                  {0x04, 0x00, 0x6B, 0x00, 0x00, 0x00, 0xC0, 0x3F}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Joins `times` copies of `piece`. The count is of pieces, not bytes: 16384 copies of a two-byte
// letter give 32768 bytes. Zero copies give an empty string.
std::string Repeat(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// 32767 bytes is the last accepted length. The size checked is the four-byte header, the two-byte
// count and the text.
TEST(WriterStringLimit, AcceptsTheLongestAllowedString) {
    Writer writer;
    writer.Start(EnumRpc::Translate);
    writer.WriteString(std::string(32767, 'x'));
    ASSERT_TRUE(writer.Finish()) << writer.Error();
    EXPECT_EQ(writer.Message().size(), 4U + 2U + 32767U);
}

// The limit is applied to UTF-8 bytes, while the error gives the length in UTF-16 units, so the
// two numbers agree only for plain ASCII.
TEST(WriterStringLimit, RefusesTooLongStringsWithTheirUtf16Length) {
    // All three texts are 32768 bytes, one past the limit: 32768 x 1, 16384 x 2 and 8192 x 4.
    // Their UTF-16 lengths are 32768, 16384 x 1 and 8192 x 2, which is why the last two report
    // 16384.
    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    // "é" is two UTF-8 bytes but one UTF-16 unit; the rune beyond the BMP is four bytes, two units.
    const Case cases[] = {
        {"Ascii", std::string(32768, 'x'), "Serialize(string) too long: 32768"},
        {"TwoByteLetters", Repeat("\xC3\xA9", 16384), "Serialize(string) too long: 16384"},
        {"BeyondBasicPlane", Repeat("\xF0\x9F\x8F\xB0", 8192), "Serialize(string) too long: 16384"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Writer writer;
        writer.Start(EnumRpc::Translate);
        // A good field comes first, so the empty message below shows that bytes already written
        // are withheld too.
        writer.WriteInt32(7);
        writer.WriteString(c.text);
        // A write after the failure must neither revive the message nor replace the first error.
        writer.WriteInt32(8);
        EXPECT_FALSE(writer.Finish());
        EXPECT_EQ(writer.Error(), c.error);
        EXPECT_TRUE(writer.Message().empty()) << "a failed message must not be sendable";
    }
}

// 40000 bytes breaks the string limit. The second message must come out as if the writer were new,
// with neither the failure nor old bytes carried over.
TEST(WriterReuse, StartClearsAFailureAndThePreviousMessage) {
    Writer writer;
    writer.Start(EnumRpc::Translate);
    writer.WriteString(std::string(40000, 'x'));
    ASSERT_FALSE(writer.Finish());

    writer.Start(EnumRpc::MarketItemFirst);
    ASSERT_TRUE(writer.Finish());
    EXPECT_FALSE(writer.Failed());
    EXPECT_EQ(ToBytes(writer.Message()), (Bytes{0x00, 0x00, 0x6F, 0x00}));
}

// The second message is shorter than the first, so it fits in the storage already there, and the
// unchanged data pointer shows that no new buffer was taken.
TEST(WriterReuse, KeepsItsBufferOnceWarmedUp) {
    Writer writer;
    writer.Start(EnumRpc::Translate);
    writer.WriteString(std::string(1000, 'x'));
    ASSERT_TRUE(writer.Finish());
    const std::uint8_t* warmed = writer.Message().data();

    writer.Start(EnumRpc::Translate);
    writer.WriteString(std::string(900, 'y'));
    ASSERT_TRUE(writer.Finish());
    EXPECT_EQ(writer.Message().data(), warmed);
}

// Covers three ways to misuse the writer: no Start, a write after Finish, and a payload too big
// for its length field.
TEST(WriterMisuse, FailsInsteadOfProducingAFrame) {
    Writer notStarted;
    notStarted.WriteInt32(1);
    EXPECT_FALSE(notStarted.Finish());
    EXPECT_TRUE(notStarted.Message().empty());

    Writer writtenAfterFinish;
    writtenAfterFinish.Start(EnumRpc::CheckMarket);
    ASSERT_TRUE(writtenAfterFinish.Finish());
    // Finish had already succeeded here, yet the late write fails the writer and takes the
    // finished message away.
    writtenAfterFinish.WriteInt32(1);
    EXPECT_TRUE(writtenAfterFinish.Failed());
    EXPECT_TRUE(writtenAfterFinish.Message().empty());

    Writer overfull;
    overfull.Start(EnumRpc::Translate);
    // Each string is within its own limit; it is the payload as a whole that passes 65535, the
    // most a 16-bit length can state.
    overfull.WriteString(std::string(32767, 'a'));
    overfull.WriteString(std::string(32767, 'b'));
    overfull.WriteInt32(1); // 65541 payload bytes: past the 16-bit length
    EXPECT_FALSE(overfull.Finish());
    EXPECT_TRUE(overfull.Message().empty());
}

} // namespace
