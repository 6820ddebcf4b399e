/*
 * Checks that payloads are read back field by field and that a read beyond the data gives no
 * value. Each read takes its bytes from the front and returns an optional. The first failure is
 * remembered with a message, and later reads fail too, so a caller may read several fields and ask
 * Failed() once.
 */
#include "protocol/Reader.h"

#include "Bytes.h"
#include "protocol/Writer.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using protocol::EnumRpc;
using protocol::Reader;
using protocol::Writer;

/// The payload part of a finished writer's frame.
Bytes PayloadOf(const Writer& writer) {
    // The frame starts with four bytes of length and type, which the reader does not expect.
    // Finish() has to have succeeded before this is called.
    const auto frame = writer.Message();
    return Bytes(frame.begin() + 4, frame.end());
}

TEST(ReaderRoundTrip, ReadsBackWhatTheWriterWrote) {
    Writer writer;
    writer.Start(EnumRpc::GetUserInfo);
    // The payload carries no field types, so the reads below must follow the same order. The
    // 64-bit value does not fit in 32 bits, and -2.25 is exact as a float and can be compared
    // directly.
    writer.WriteInt32(-123456);
    writer.WriteInt64(-9000000000LL);
    writer.WriteFloat(-2.25F);
    writer.WriteBool(true);
    writer.WriteString("Burg \xC3\xA9");
    writer.WriteString("");
    ASSERT_TRUE(writer.Finish());
    const Bytes payload = PayloadOf(writer);

    Reader reader(payload);
    EXPECT_EQ(reader.ReadInt32(), -123456);
    EXPECT_EQ(reader.ReadInt64(), -9000000000LL);
    EXPECT_EQ(reader.ReadFloat(), -2.25F);
    EXPECT_EQ(reader.ReadBool(), true);
    EXPECT_EQ(reader.ReadString(), "Burg \xC3\xA9");
    EXPECT_EQ(reader.ReadString(), "");
    EXPECT_EQ(reader.Remaining(), 0U);
    EXPECT_FALSE(reader.Failed());
}

TEST(ReaderBool, OnlyTheByteOneIsTrue) {
    const Bytes payload{0x01, 0x00, 0x02, 0xFF};
    Reader reader(payload);
    EXPECT_EQ(reader.ReadBool(), true);
    EXPECT_EQ(reader.ReadBool(), false);
    EXPECT_EQ(reader.ReadBool(), false);
    EXPECT_EQ(reader.ReadBool(), false);
}

TEST(ReaderPastEnd, FailsAndStaysFailed) {
    struct Case {
        const char* name;
        Bytes payload;
        std::function<bool(Reader&)> read; // true when the read gave a value
    };
    // Each payload ends too early for its read. A string needs a two-byte length first, so {3}
    // fails there, while {3, 0, 'a', 'b'} promises three bytes and has two.
    const Case cases[] = {
        {"Int32FromThreeBytes", {1, 2, 3}, [](Reader& r) { return r.ReadInt32().has_value(); }},
        {"Int64FromSevenBytes",
         {1, 2, 3, 4, 5, 6, 7},
         [](Reader& r) { return r.ReadInt64().has_value(); }},
        {"FloatFromNothing", {}, [](Reader& r) { return r.ReadFloat().has_value(); }},
        {"BoolFromNothing", {}, [](Reader& r) { return r.ReadBool().has_value(); }},
        {"StringLengthCutInHalf", {3}, [](Reader& r) { return r.ReadString().has_value(); }},
        {"StringBytesMissing",
         {3, 0, 'a', 'b'},
         [](Reader& r) { return r.ReadString().has_value(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reader reader(c.payload);
        EXPECT_FALSE(c.read(reader));
        EXPECT_TRUE(reader.Failed());
        EXPECT_NE(reader.Error().find("past end"), std::string::npos) << reader.Error();
        EXPECT_FALSE(reader.ReadBool().has_value()) << "reads after a failure must fail too";
    }
}

// The length is unsigned with the low byte first: FF 7F is 32767, the longest accepted, and 00 80
// is 32768.
TEST(ReaderStringLimit, RefusesLengthsOf32768AndMore) {
    Bytes longest{0xFF, 0x7F};
    longest.resize(2 + 32767, 'x');
    Reader ok(longest);
    EXPECT_EQ(ok.ReadString()->size(), 32767U);

    Bytes tooLong{0x00, 0x80};
    tooLong.resize(2 + 32768, 'x');
    Reader refused(tooLong);
    EXPECT_FALSE(refused.ReadString().has_value());
    EXPECT_EQ(refused.Error(), "ReadString() too long: 32768");

    // No text follows this length, yet the error is about the limit and not the end of the data,
    // so the limit is checked first.
    const Bytes maximal{0xFF, 0xFF};
    Reader lengthOnly(maximal);
    EXPECT_FALSE(lengthOnly.ReadString().has_value());
    EXPECT_EQ(lengthOnly.Error(), "ReadString() too long: 65535");
}

TEST(ReaderOptionalTrailingField, ReadsAsAbsent) {
    // A login reply from an older server: the token field is missing after the version.
    Writer writer;
    writer.Start(EnumRpc::GetUserInfo);
    writer.WriteInt32(3189);
    ASSERT_TRUE(writer.Finish());
    const Bytes payload = PayloadOf(writer);

    Reader reader(payload);
    EXPECT_EQ(reader.ReadInt32(), 3189);
    // The missing field makes the reader fail and value_or() supplies the default. This works for
    // a field at the end, since reads after it would fail as well.
    EXPECT_EQ(reader.ReadString().value_or(""), "");
}

} // namespace
