/*
 * Pins the login request and its reply to hand-written bytes, then reads them back and cuts them
 * short. The sample builders and the two byte arrays describe the same messages, so a change to
 * one needs the same change in the other. The request has two forms chosen by the user id, and
 * fields that its form calls for may not be missing. The reply's last field, the token, is
 * different: when it is absent or unreadable the reply still stands.
 */
#include "protocol/messages/GetUserInfo.h"

#include "MessageBytes.h"

#include <gtest/gtest.h>

namespace {

using protocol::Reader;
using protocol::messages::GetUserInfoReply;
using protocol::messages::GetUserInfoRequest;

// Leaves the user id at its default, which goes out as -1, the mark of a device without a user.
GetUserInfoRequest FirstLogin() {
    return {.version = 3189, .deviceId = "dev", .deviceProof = "ab"};
}

// Setting a user id switches the request to its longer form, in which slot and token follow.
GetUserInfoRequest ReturningLogin() {
    GetUserInfoRequest login = FirstLogin();
    login.userId = 7;
    login.slot = 3;
    login.token = "tk";
    return login;
}

// Sets six of the nine fields. The three left at their defaults are the two zeros and the empty
// string in the middle of ReplyBytes.
GetUserInfoReply Reply() {
    return {.userId = 7,
            .slot = 3,
            .sessionHash = "s",
            .newestExchangeStamp = 1000,
            .serverVersion = 3189,
            .token = "t"};
}

// The length is 4 + 5 + 4 + 4 = 17, or 0x11, and 3189 is 0x0C75, sent as 75 0C 00 00.
const Bytes FirstLoginBytes{
    0x11, 0x00, 0x64, 0x00,      // 17 payload bytes, GetUserInfo
    0x75, 0x0C, 0x00, 0x00,      // version 3189
    0x03, 0x00, 'd',  'e',  'v', // device id
    0x02, 0x00, 'a',  'b',       // device proof
    0xFF, 0xFF, 0xFF, 0xFF,      // no user yet
};

// The rows after the header add up to 8 + 3 + 10 + 8 + 3 = 32, or 0x20.
const Bytes ReplyBytes{
    0x20, 0x00, 0x64, 0x00,                                     // 32 payload bytes
    0x07, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,             // user 7, slot 3
    0x01, 0x00, 's',                                            // session hash
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, // 0, 0, ""
    0xE8, 0x03, 0x00, 0x00, 0x75, 0x0C, 0x00, 0x00,             // stamp 1000, version 3189
    0x01, 0x00, 't',                                            // login token
};

TEST(GetUserInfoRequest, AFirstLoginEndsAfterTheUserId) {
    EXPECT_EQ(Written(FirstLogin()), FirstLoginBytes);
    GetUserInfoRequest named = FirstLogin();
    // With the user id still -1, a slot and token left in the struct must not reach the wire; a
    // reader would not expect bytes after the -1.
    named.slot = 3;
    named.token = "ignored";
    EXPECT_EQ(Written(named), FirstLoginBytes) << "slot and token go only with a user id";
}

TEST(GetUserInfoRequest, AReturningLoginAddsSlotAndToken) {
    Bytes expected = FirstLoginBytes;
    // The new length: 17 bytes, less the old 4-byte user id, plus the 12-byte tail, is 25, or
    // 0x19.
    expected[0] = 0x19;
    const Bytes tail{0x07, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x00, 't', 'k'};
    // The last four bytes are the -1 user id. They go first because the tail brings its own user
    // id, 7.
    expected.erase(expected.end() - 4, expected.end());
    expected.insert(expected.end(), tail.begin(), tail.end());
    EXPECT_EQ(Written(ReturningLogin()), expected);
}

TEST(GetUserInfoRequest, ReadsBackWhatItWrote) {
    for (const GetUserInfoRequest& login : {FirstLogin(), ReturningLogin()}) {
        SCOPED_TRACE(login.userId);
        Reader in;
        EXPECT_EQ(ReadPayload<GetUserInfoRequest>(Written(login), in), login);
        // Nothing may be left over, which shows that the reader picks the same form as the writer
        // did.
        EXPECT_EQ(in.Remaining(), 0U);
    }
}

TEST(GetUserInfoRequest, AShortPayloadIsRefusedWithTheReadersError) {
    struct Case {
        const char* name;
        Bytes frame;
    };
    const Bytes returning = Written(ReturningLogin());
    // The cuts fall before the device id, inside the user id, and before the token. The last
    // removes the two-byte length and "tk"; user id 7 makes that token required.
    const Case cases[] = {
        {"OnlyTheVersion", Bytes(FirstLoginBytes.begin(), FirstLoginBytes.begin() + 8)},
        {"UserIdCut", Bytes(FirstLoginBytes.begin(), FirstLoginBytes.end() - 1)},
        {"ReturningWithoutToken", Bytes(returning.begin(), returning.end() - 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reader in;
        EXPECT_FALSE(ReadPayload<GetUserInfoRequest>(c.frame, in));
        EXPECT_TRUE(in.Failed());
        EXPECT_NE(in.Error().find("past end"), std::string::npos) << in.Error();
    }
}

TEST(GetUserInfoRequest, TheVersionReadsAloneWithoutMovingTheReader) {
    // The version is 0x0C74, or 3188. The lone FF after it could not be read as a device id, which
    // shows that ReadVersion looks at the first four bytes only.
    const Bytes payload{0x74, 0x0C, 0x00, 0x00, 0xFF};
    Reader in(payload);
    EXPECT_EQ(GetUserInfoRequest::ReadVersion(in), 3188);
    EXPECT_EQ(in.Remaining(), payload.size());
    // Three bytes cannot hold the version, so there is no value.
    EXPECT_FALSE(GetUserInfoRequest::ReadVersion(Reader(std::span(payload).first(3))));
}

TEST(GetUserInfoReply, WritesItsNineFields) {
    EXPECT_EQ(Written(Reply()), ReplyBytes);
    GetUserInfoReply older = Reply();
    // A missing token writes nothing at all, not even a zero length, so three bytes go and the
    // length drops from 32 to 29, or 0x1D.
    older.token.reset();
    Bytes withoutToken(ReplyBytes.begin(), ReplyBytes.end() - 3);
    withoutToken[0] = 0x1D;
    EXPECT_EQ(Written(older), withoutToken);
}

TEST(GetUserInfoReply, ReadsTheTokenAsOptional) {
    struct Case {
        const char* name;
        Bytes tail; // after the eighth field
        std::optional<std::string> token;
    };
    // The count 00 80 is 0x8000, or 32768, one past the string limit. All those bytes are
    // supplied, so the limit is the reason for refusal and not a short payload.
    Bytes tooLong{0x00, 0x80};
    tooLong.resize(2 + 32768, 'x');
    // An empty token is a value and must stay distinct from none. The last four rows all read as
    // no token: nothing there, half a length, 5 bytes promised but one given, and a length past
    // the limit.
    const Case cases[] = {
        {"Present", {0x01, 0x00, 't'}, "t"},
        {"Empty", {0x00, 0x00}, ""},
        {"PayloadEndsBeforeIt", {}, std::nullopt},
        {"LengthCut", {0x01}, std::nullopt},
        {"BytesMissing", {0x05, 0x00, 'a'}, std::nullopt},
        {"TooLong", tooLong, std::nullopt},
    };
    // Drops the 4-byte header and the 3-byte token, leaving the 29 bytes each tail is added to.
    const Bytes eightFields(ReplyBytes.begin() + 4, ReplyBytes.end() - 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes payload = eightFields;
        payload.insert(payload.end(), c.tail.begin(), c.tail.end());
        Reader in(payload);
        const auto reply = GetUserInfoReply::Read(in);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->token, c.token);
        EXPECT_EQ(reply->serverVersion, 3189);
        EXPECT_FALSE(in.Failed()) << "an absent token is no failure";
    }
}

TEST(GetUserInfoReply, ReadsBackWhatItWroteAndRefusesAShortReply) {
    Reader in;
    EXPECT_EQ(ReadPayload<GetUserInfoReply>(ReplyBytes, in), Reply());
    // Four bytes are the whole 3-byte token and one byte of the version. Losing the token alone
    // would be accepted, so the cut has to reach a required field.
    const Bytes cut(ReplyBytes.begin(), ReplyBytes.end() - 4); // the version cut
    EXPECT_FALSE(ReadPayload<GetUserInfoReply>(cut, in));
    EXPECT_TRUE(in.Failed());
}

} // namespace
