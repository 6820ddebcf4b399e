/*
 * Checks the three layouts in which an offer travels: the info form, the view form and the add
 * form. PayloadOf turns one write call into bare payload bytes, which are compared with fields
 * laid down one by one, and the same bytes are then read back. Only the info form may end early,
 * and InfoFormLength tells the writer where to stop and the caller where a read stopped. Each form
 * carries only part of an offer, so the tests also check which fields a read or copy must leave
 * alone.
 */
#include "protocol/messages/MarketOffer.h"

#include "OfferBytes.h"

#include <gtest/gtest.h>

namespace {

using protocol::Reader;
using protocol::Writer;
using protocol::messages::InfoFormLength;
using protocol::messages::MarketOffer;

/// The bytes `write` puts into a message (its payload, without the header).
template <typename Write> Bytes PayloadOf(Write write) {
    // A field write fails without a Start, so one is needed even though the header is dropped
    // afterwards. For the same reason the message code makes no difference to the result.
    Writer out;
    out.Start(protocol::EnumRpc::MarketItemInfo);
    write(out);
    // This must be an EXPECT: the ASSERT macros return without a value and don't compile in a
    // function that returns one.
    EXPECT_TRUE(out.Finish()) << out.Error();
    return Bytes(out.Message().begin() + protocol::FrameHeaderSize, out.Message().end());
}

TEST(MarketOfferInfoForm, WritesItsFieldsInTheFormsOrder) {
    // The full form is the required fields, the tome (12) and the four tier-5 counts. SampleArmy's
    // range leaves out its upper end, so 16 to 20 gives four values.
    FieldBytes whole = SampleInfoRequired();
    whole.Int32(12);
    SampleArmy(whole, 16, 20);
    EXPECT_EQ(PayloadOf([](Writer& out) { WriteInfoForm(out, SampleOffer()); }), whole.Payload());

    // The optional parts can only be left out from the end: first the tier-5 counts, then the tome
    // as well.
    FieldBytes beforeTier5 = SampleInfoRequired();
    beforeTier5.Int32(12);
    EXPECT_EQ(PayloadOf([](Writer& out) {
                  WriteInfoForm(out, SampleOffer(), InfoFormLength::BeforeTier5);
              }),
              beforeTier5.Payload());
    EXPECT_EQ(PayloadOf([](Writer& out) {
                  WriteInfoForm(out, SampleOffer(), InfoFormLength::BeforeArchaicTome);
              }),
              SampleInfoRequired().Payload());
}

TEST(MarketOfferInfoForm, ReadsTheOptionalEndsAsZero) {
    struct Case {
        const char* name;
        Bytes payload;
        InfoFormLength length;
        std::int32_t tome;
        std::int32_t tier5Infantry;
    };
    FieldBytes whole = SampleInfoRequired();
    whole.Int32(12);
    SampleArmy(whole, 16, 20);
    // With two of the four tier-5 counts, the read must drop both and report the same length as if
    // none had come.
    FieldBytes twoTier5 = SampleInfoRequired();
    twoTier5.Int32(12);
    SampleArmy(twoTier5, 16, 18);
    FieldBytes tomeOnly = SampleInfoRequired();
    tomeOnly.Int32(12);
    FieldBytes tomeCut = SampleInfoRequired();
    Bytes cut = tomeCut.Payload();
    // Half of the Int32 value 12. The tome must then count as missing and not be put together from
    // two bytes.
    cut.insert(cut.end(), {0x0C, 0x00});
    const Case cases[] = {
        {"Whole", whole.Payload(), InfoFormLength::Whole, 12, 117},
        {"EndsAfterTwoTier5Counts", twoTier5.Payload(), InfoFormLength::BeforeTier5, 12, 0},
        {"EndsAfterTheTome", tomeOnly.Payload(), InfoFormLength::BeforeTier5, 12, 0},
        {"EndsAfterTheExpiry", SampleInfoRequired().Payload(), InfoFormLength::BeforeArchaicTome, 0,
         0},
        {"TomeCutShort", cut, InfoFormLength::BeforeArchaicTome, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MarketOffer offer = SampleOffer();
        // The values of 99 show that the read sets missing fields to zero; left alone, they would
        // still be 99 afterwards.
        offer.mArchaicTome = 99;
        offer.mArmyT5Infantry = 99;
        offer.mArmyT5SiegeEngine = 99;
        Reader in(c.payload);
        EXPECT_EQ(ReadInfoForm(in, offer), c.length);
        EXPECT_FALSE(in.Failed()) << "missing optional fields are no failure";
        EXPECT_EQ(offer.mArchaicTome, c.tome);
        EXPECT_EQ(offer.mArmyT5Infantry, c.tier5Infantry);
        // The siege engine count is the last of the four, 120 when whole. Checking it with the
        // infantry count, the first, covers both ends of the group.
        EXPECT_EQ(offer.mArmyT5SiegeEngine, c.tier5Infantry == 0 ? 0 : 120)
            << "the tier-5 counts come all four or not at all";
        // The expiry is the last required field, so its value shows that a cut optional end does
        // no harm to what came before.
        EXPECT_EQ(offer.mExpireTime, 7776000);
    }
}

TEST(MarketOfferInfoForm, TouchesNoTextsOrIdsAndLeavesTheOfferAsItWasWhenCut) {
    // The id and texts are set beforehand because the info form doesn't carry them, and a read
    // must not clear them.
    MarketOffer offer;
    offer.mUniqueId = 55;
    offer.mInfo = "kept";
    offer.mHeroes = "kept too";
    const Bytes payload = PayloadOf([](Writer& out) { WriteInfoForm(out, SampleOffer()); });
    Reader in(payload);
    ASSERT_EQ(ReadInfoForm(in, offer), InfoFormLength::Whole);
    EXPECT_EQ(in.Remaining(), 0U);
    EXPECT_EQ(offer.mUniqueId, 55);
    EXPECT_EQ(offer.mInfo, "kept");
    EXPECT_EQ(offer.mHeroes, "kept too");
    EXPECT_EQ(offer.mPrice, 450);
    EXPECT_EQ(offer.mMight, 1'000'000'000'005);

    const MarketOffer before = offer;
    // Forty bytes end within the required fields, so there is no shorter form to fall back on and
    // the read fails.
    const Bytes cut(payload.begin(), payload.begin() + 40);
    Reader cutIn(cut);
    EXPECT_FALSE(ReadInfoForm(cutIn, offer));
    EXPECT_TRUE(cutIn.Failed());
    EXPECT_EQ(offer, before);
}

TEST(MarketOfferViewForm, IsTheUniqueIdAndTheFiveTexts) {
    FieldBytes expected;
    expected.Int32(300).String("Castle").String(SampleOffer().mEquipment).String("hero code");
    expected.String("familiar code").String("academy code");
    EXPECT_EQ(PayloadOf([](Writer& out) { WriteViewForm(out, SampleOffer()); }),
              expected.Payload());

    // ReadViewTexts starts after the unique id, so its four bytes are taken off; the caller reads
    // the id itself.
    const Bytes texts(expected.Payload().begin() + 4, expected.Payload().end());
    MarketOffer offer;
    Reader in(texts);
    ASSERT_TRUE(ReadViewTexts(in, offer));
    EXPECT_EQ(offer.mEquipment, SampleOffer().mEquipment);
    EXPECT_EQ(offer.mAcademy, "academy code");

    MarketOffer untouched;
    // Only the last byte of the fifth text is gone. The four texts before it are complete, yet
    // none may show up in the offer.
    const Bytes cut(texts.begin(), texts.end() - 1);
    Reader cutIn(cut);
    EXPECT_FALSE(ReadViewTexts(cutIn, untouched));
    EXPECT_EQ(untouched, MarketOffer{});
}

TEST(MarketOfferAddForm, WritesEveryFieldButSellerStampAndExpiry) {
    // The order to keep is slot and id, sixteen army counts, the 64-bit counts, price and flag,
    // five texts, four Int32 values ending with the tome, then the tier-5 counts.
    FieldBytes expected;
    expected.Int32(4).Int32(300);
    SampleArmy(expected, 0, 16);
    SampleCounts64(expected);
    expected.Int32(450).Bool(true).String("Castle").String(SampleOffer().mEquipment);
    expected.String("hero code")
        .String("familiar code")
        .String("academy code")
        .Int32(9)
        .Int32(13)
        .Int32(14)
        .Int32(12);
    SampleArmy(expected, 16, 20);
    EXPECT_EQ(PayloadOf([](Writer& out) { WriteAddForm(out, 4, SampleOffer()); }),
              expected.Payload());

    MarketOffer read;
    // Starts at -1 so that the 4 checked below can only have come from the payload.
    std::int32_t slot = -1;
    Reader in(expected.Payload());
    ASSERT_TRUE(ReadAddForm(in, slot, read));
    EXPECT_EQ(slot, 4);
    // The form leaves out these three fields, so the offer read back has their defaults where the
    // sample has values.
    MarketOffer sent = SampleOffer();
    sent.mUserId = -1;
    sent.mUpdateTime = -1;
    sent.mExpireTime = 0;
    EXPECT_EQ(read, sent);
}

TEST(MarketOfferAddForm, ANewOfferStartsWithEightFfBytes) {
    const Bytes payload = PayloadOf([](Writer& out) { WriteAddForm(out, -1, MarketOffer{}); });
    ASSERT_GE(payload.size(), 8U);
    // Parentheses matter here: they ask for eight bytes of FF, where braces would make the two
    // bytes 08 and FF.
    EXPECT_EQ(Bytes(payload.begin(), payload.begin() + 8), Bytes(8, 0xFF));
    // Slot and id take 8 bytes, sixteen army counts 64, the 64-bit counts 48, price and flag 5,
    // five empty texts 10, and the last eight integers 32, which makes 167.
    EXPECT_EQ(payload.size(), 167U);
}

TEST(MarketOfferAccount, IsTheAddFormWithoutItsIds) {
    // The four fields get distinct values, so one that is overwritten or swapped by the copy would
    // show.
    MarketOffer target;
    target.mUniqueId = 1;
    target.mUserId = 2;
    target.mUpdateTime = 3;
    target.mExpireTime = 4;
    CopyFields(SampleOffer(), target, protocol::messages::AccountFields);
    // Starts from the full sample and puts back the four kept fields, so any other field the copy
    // missed would break the comparison.
    MarketOffer expected = SampleOffer();
    expected.mUniqueId = 1;
    expected.mUserId = 2;
    expected.mUpdateTime = 3;
    expected.mExpireTime = 4;
    EXPECT_EQ(target, expected);
}

} // namespace
