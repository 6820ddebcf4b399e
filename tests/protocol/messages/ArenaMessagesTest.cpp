// The arena's messages, byte for byte, and what each reads back.
#include "MessageBytes.h"
#include "OfferBytes.h"
#include "protocol/messages/ColliseumTeams.h"
#include "protocol/messages/TeamsLike.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace protocol::messages;
using protocol::EnumRpc;
using protocol::Reader;

/// Heroes 0 to 4.
constexpr std::int64_t FirstFive = 31;
/// Heroes 5 to 9.
constexpr std::int64_t NextFive = 992;
/// Hero 63 and heroes 0 to 3: the sign bit set.
constexpr std::int64_t WithHero63 = std::numeric_limits<std::int64_t>::min() | 15;

// The payload is the 64-bit hero mask and one flag byte, 8 + 1 = 9. In the mask bit n stands for
// hero n, so heroes 0 to 4 give 31, or 0x1F.
TEST(ColliseumTeams, TheRequestIsTheEnemyAndTheDonateFilter) {
    const Bytes firstFive{0x09, 0x00, 0x7A, 0x00, 0x1F, 0x00, 0x00,
                          0x00, 0x00, 0x00, 0x00, 0x00, 0x01};
    ExpectFrame(ColliseumTeamsRequest{FirstFive, true}, firstFive);
    // The top bit makes this mask negative as a signed number. It must travel as plain bits, and
    // the flag is false here so that both of its values are covered.
    ExpectFrame(ColliseumTeamsRequest{WithHero63, false},
                FieldBytes().Int64(WithHero63).Bool(false).Frame(EnumRpc::ColliseumTeams));
    ExpectShortPayloadsRefused<ColliseumTeamsRequest>(firstFive);
}

// The list has no count. It runs until a team mask of zero, so an empty list is still 8 bytes of
// enemy and 8 zero bytes, 16 in all.
TEST(ColliseumTeams, TheReplyListsTheCountersUntilATeamOfZero) {
    ExpectFrame(ColliseumTeamsReply{FirstFive, {}},
                {0x10, 0x00, 0x7A, 0x00, 0x1F, 0x00, 0x00, 0x00, 0x00, 0x00,
                 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
    // Each counter is a mask and two Int32 values, 16 bytes, so this payload is 8 + 2 x 16 + 8 =
    // 48 bytes.
    const Bytes two = FieldBytes()
                          .Int64(FirstFive)
                          .Int64(NextFive)
                          .Int32(90)
                          .Int32(10)
                          .Int64(WithHero63)
                          .Int32(1)
                          .Int32(0)
                          .Int64(0)
                          .Frame(EnumRpc::ColliseumTeams);
    ExpectFrame(ColliseumTeamsReply{FirstFive, {{NextFive, 90, 10}, {WithHero63, 1, 0}}}, two);
    // This includes cuts that fall exactly between two counters: without the closing zero the list
    // is unfinished and must be refused.
    ExpectShortPayloadsRefused<ColliseumTeamsReply>(two);

    // Reading stops at the closing zero, so the added byte stays in the reader and is not taken
    // for the start of another counter.
    Bytes longer = two;
    longer.push_back(0xAA);
    Reader in;
    EXPECT_TRUE(ReadPayload<ColliseumTeamsReply>(longer, in));
    EXPECT_EQ(in.Remaining(), 1U);
}

TEST(ColliseumTeams, AReplyWithATeamOfZeroCannotBeWritten) {
    protocol::Writer out;
    // A zero team inside the list would be read as its end and lose what follows, so the write is
    // refused. The extra parentheses keep the macro from splitting the braced lists at their
    // commas.
    EXPECT_FALSE((ColliseumTeamsReply{FirstFive, {{NextFive, 1, 0}, {0, 2, 0}}}.Write(out)));
    EXPECT_TRUE(out.Message().empty());
}

TEST(TeamsLike, IsBothLineupsTheDonateFlagAndTheVote) {
    // Two masks and two flags make 8 + 8 + 1 + 1 = 18 bytes, 0x12. The second mask, 992, is 0x03E0
    // and is sent as E0 03.
    const Bytes like{0x12, 0x00, 0x6C, 0x00, 0x1F, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                     0x00, 0xE0, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01};
    ExpectFrame(TeamsLike{FirstFive, NextFive, false, true}, like);
    // Both flags are the reverse of the frame above, so writing them in the wrong order would fail
    // both checks.
    ExpectFrame(TeamsLike{WithHero63, FirstFive, true, false}, FieldBytes()
                                                                   .Int64(WithHero63)
                                                                   .Int64(FirstFive)
                                                                   .Bool(true)
                                                                   .Bool(false)
                                                                   .Frame(EnumRpc::TeamsLike));
    ExpectShortPayloadsRefused<TeamsLike>(like);
}

} // namespace
