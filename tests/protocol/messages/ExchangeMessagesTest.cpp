// The exchange's messages, byte for byte, and what each reads back.
#include "MessageBytes.h"
#include "OfferBytes.h"
#include "protocol/messages/MarketItemAdd.h"
#include "protocol/messages/MarketItemFirst.h"
#include "protocol/messages/MarketItemInfo.h"
#include "protocol/messages/MarketItemNext.h"
#include "protocol/messages/MarketItemSeller.h"
#include "protocol/messages/MarketItemSellerDelete.h"
#include "protocol/messages/MarketItemSellerUp.h"
#include "protocol/messages/MarketItemView.h"

#include <gtest/gtest.h>

namespace {

using namespace protocol::messages;
using protocol::EnumRpc;
using protocol::Reader;

// A default reply has slot -1 and ends right after it, 4 bytes in all. With a real slot, the
// unique id and stamp follow, making 12.
TEST(MarketItemFirst, TheRequestHasNoFieldsAndTheReplyNamesTheHead) {
    ExpectFrame(MarketItemFirstRequest{}, {0x00, 0x00, 0x6F, 0x00});
    ExpectFrame(MarketItemFirstReply{}, {0x04, 0x00, 0x6F, 0x00, 0xFF, 0xFF, 0xFF, 0xFF});
    const Bytes head = FieldBytes().Int32(2).Int32(300).Int32(1000).Frame(EnumRpc::MarketItemFirst);
    ExpectFrame(MarketItemFirstReply{2, 300, 1000}, head);
    // A payload holding only slot 2 is refused here, although slot -1 alone is a whole reply.
    ExpectShortPayloadsRefused<MarketItemFirstReply>(head);
}

// These requests share one 8-byte payload and differ only in the message code in the header.
TEST(OfferRequest, IsTheSlotAndTheUniqueId) {
    ExpectFrame(MarketItemNextRequest{5, 300},
                {0x08, 0x00, 0x70, 0x00, 0x05, 0x00, 0x00, 0x00, 0x2C, 0x01, 0x00, 0x00});
    ExpectFrame(MarketItemInfoRequest{5, 300},
                FieldBytes().Int32(5).Int32(300).Frame(EnumRpc::MarketItemInfo));
    ExpectFrame(MarketItemRequest{1, 2}, FieldBytes().Int32(1).Int32(2).Frame(EnumRpc::MarketItem));
    ExpectFrame(MarketItemEditRequest{1, 2},
                FieldBytes().Int32(1).Int32(2).Frame(EnumRpc::MarketItemEdit));
    // With -1 in the slot both integers are still written; the requests have no short form as some
    // of the replies do.
    ExpectFrame(MarketItemSellerUpRequest{-1, -1},
                FieldBytes().Int32(-1).Int32(-1).Frame(EnumRpc::MarketItemSellerUp));
    ExpectFrame(MarketItemSellerDeleteRequest{3, 4},
                FieldBytes().Int32(3).Int32(4).Frame(EnumRpc::MarketItemSellerDelete));
    ExpectShortPayloadsRefused<MarketItemNextRequest>(Written(MarketItemNextRequest{5, 300}));
}

// The slot decides the length: -1 ends the reply after the unique id, 8 bytes, and any other slot
// shown here brings six integers, 24 bytes.
TEST(MarketItemNext, TheReplyIsTwoIntegersForAGoneOfferAndSixOtherwise) {
    ExpectFrame(MarketItemNextReply{-1, 300},
                FieldBytes().Int32(-1).Int32(300).Frame(EnumRpc::MarketItemNext));
    // The last offer has no successor, yet its three successor fields are still sent, each as -1.
    const Bytes last =
        FieldBytes().Int32(5).Int32(300).Int32(1000).Int32(-1).Int32(-1).Int32(-1).Frame(
            EnumRpc::MarketItemNext);
    ExpectFrame(MarketItemNextReply{5, 300, 1000, -1, -1, -1}, last);
    ExpectFrame(MarketItemNextReply{5, 300, 1000, 6, 301, 999},
                FieldBytes().Int32(5).Int32(300).Int32(1000).Int32(6).Int32(301).Int32(999).Frame(
                    EnumRpc::MarketItemNext));
    // The cut after 8 bytes matters most: slot 5 promises six integers, so two must not pass for
    // the form of a gone offer.
    ExpectShortPayloadsRefused<MarketItemNextReply>(last);
}

TEST(MarketItemInfo, TheReplyCarriesTheInfoFormAfterTheIds) {
    // Without an offer the reply is slot -1 alone, with no unique id after it, unlike the reply of
    // MarketItemNext.
    ExpectFrame(MarketItemInfoReply{}, FieldBytes().Int32(-1).Frame(EnumRpc::MarketItemInfo));

    // The chosen length leaves out the tome and the tier-5 counts. They read back as zero, so they
    // must be zero in this struct too, or the round trip would not compare equal.
    MarketItemInfoReply reply{.slot = 4, .length = InfoFormLength::BeforeArchaicTome};
    CopyInfoForm(SampleOffer(), reply.offer);
    reply.offer.mUniqueId = 300;
    reply.offer.mArchaicTome = 0;
    reply.offer.mArmyT5Infantry = reply.offer.mArmyT5Ranged = 0;
    reply.offer.mArmyT5Cavalery = reply.offer.mArmyT5SiegeEngine = 0;
    const Bytes expected = FieldBytes()
                               .Int32(4)
                               .Int32(300)
                               .Raw(SampleInfoRequired().Payload())
                               .Frame(EnumRpc::MarketItemInfo);
    ExpectFrame(reply, expected);
    // The expected payload ends with the last required field, so every shorter one cuts into
    // something that must be there.
    ExpectShortPayloadsRefused<MarketItemInfoReply>(expected);
}

TEST(MarketItemView, BothRepliesAreTheViewForm) {
    // The two texts between equipment and academy stay empty and are still written as zero
    // lengths, which keeps the academy text in fifth place.
    MarketOffer offer;
    offer.mUniqueId = 300;
    offer.mInfo = "Castle";
    offer.mEquipment = "e";
    offer.mAcademy = "a";
    // The payload is 4 + 8 + 3 + 2 + 2 + 3 = 22 bytes, and both replies carry it under their own
    // code.
    const FieldBytes fields =
        FieldBytes().Int32(300).String("Castle").String("e").String("").String("").String("a");
    ExpectFrame(MarketItemReply{offer}, fields.Frame(EnumRpc::MarketItem));
    ExpectFrame(MarketItemEditReply{offer}, fields.Frame(EnumRpc::MarketItemEdit));
    ExpectShortPayloadsRefused<MarketItemReply>(fields.Frame(EnumRpc::MarketItem));
}

TEST(MarketItemAdd, TheRequestIsTheAddFormAndTheReplyItsOutcome) {
    const Bytes fresh = Written(MarketItemAddRequest{});
    // The header states 0xA7, or 167, payload bytes. Slot and unique id are both -1 for a new
    // offer, which gives the eight FF bytes.
    EXPECT_EQ(Bytes(fresh.begin(), fresh.begin() + 12),
              (Bytes{0xA7, 0x00, 0x74, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
    MarketItemAddRequest change{.slot = 4};
    // Copies only the fields this form carries. Seller, stamp and expiry keep their defaults, as
    // they will in the struct read back, so the two can compare equal.
    CopyFields(SampleOffer(), change.offer, AccountFields);
    change.offer.mUniqueId = 300;
    Reader in;
    EXPECT_EQ(ReadPayload<MarketItemAddRequest>(Written(change), in), change);
    // Unlike the info form, this form has no optional end, so even a missing last byte is refused.
    ExpectShortPayloadsRefused<MarketItemAddRequest>(fresh);

    // This outcome takes two integers, and the listed one below takes four.
    ExpectFrame(MarketItemAddReply{3, -1},
                FieldBytes().Int32(3).Int32(-1).Frame(EnumRpc::MarketItemAdd));
    const Bytes listed =
        FieldBytes().Int32(1).Int32(4).Int32(300).Int32(1000).Frame(EnumRpc::MarketItemAdd);
    ExpectFrame(MarketItemAddReply{1, 4, 300, 1000}, listed);
    // The first 8 bytes of the listed reply are refused, so the values decide how many fields must
    // follow, not the size of the payload.
    ExpectShortPayloadsRefused<MarketItemAddReply>(listed);
}

TEST(MarketItemSeller, TheCursorAsksAndEachAnswerIsOneOfferOrTheEnd) {
    ExpectFrame(MarketItemSellerRequest{-1},
                FieldBytes().Int32(-1).Frame(EnumRpc::MarketItemSeller));

    // The default unique id of -1 marks the end of the list: the slot and that -1 are all that is
    // sent.
    MarketItemSellerInfo end{.slot = 5};
    EXPECT_FALSE(end.HasOffer());
    ExpectFrame(end, FieldBytes().Int32(5).Int32(-1).Frame(EnumRpc::MarketItemSellerInfo));

    MarketItemSellerInfo info{.slot = 5};
    CopyInfoForm(SampleOffer(), info.offer);
    info.offer.mUniqueId = 300;
    const Bytes frame = Written(info);
    FieldBytes head;
    head.Int32(5).Int32(300);
    // Skips the 4-byte header and compares the next 8 bytes, slot and unique id; the info form
    // starts after them.
    EXPECT_EQ(Bytes(frame.begin() + 4, frame.begin() + 12), head.Payload());
    Reader in;
    EXPECT_EQ(ReadPayload<MarketItemSellerInfo>(frame, in), info);
    // The last 16 bytes are the four tier-5 counts and the 4 before them the tome. Cuts in there
    // still read as a shorter form, so they are taken off first and only the required part is
    // tested.
    ExpectShortPayloadsRefused<MarketItemSellerInfo>(Bytes(frame.begin(), frame.end() - 16 - 4));
}

TEST(MarketItemSellerUpAndDelete, TheRepliesNameTheOffer) {
    ExpectFrame(MarketItemSellerUpReply{2, 300},
                FieldBytes().Int32(2).Int32(300).Frame(EnumRpc::MarketItemSellerUp));
    // The delete reply names the offer by its unique id alone, with no slot.
    ExpectFrame(MarketItemSellerDeleteReply{300},
                FieldBytes().Int32(300).Frame(EnumRpc::MarketItemSellerDelete));
    ExpectShortPayloadsRefused<MarketItemSellerUpReply>(Written(MarketItemSellerUpReply{2, 300}));
}

} // namespace
