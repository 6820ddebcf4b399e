/*
 * Checks which offers may be stored, which texts are well-formed UTF-8, and when an offer stops
 * being live and then being kept. Both tables hold one case per row, and a row of the offer table
 * starts from the same acceptable offer and changes at most one field, so a refusal can come from
 * that field alone. An empty string from RefusalOf means acceptance. The lifetime test passes the
 * current time as a plain number, so no clock affects it.
 */
#include "server/exchange/ExchangeRules.h"

#include "CaseName.h"

#include <gtest/gtest.h>

namespace {

using protocol::messages::MarketOffer;
using server::OfferLifetime;
using server::StoredOffer;
using table_cases::PrintTo;

// Might and price sit on the lowest values accepted: the table refuses 999 and 0. The text must be
// set too, since an empty one is refused. All other fields keep their defaults, and the row that
// changes nothing shows that those pass.
MarketOffer Valid() {
    MarketOffer offer;
    offer.mMight = 1000;
    offer.mPrice = 1;
    offer.mInfo = "Castle";
    return offer;
}

struct OfferCase {
    const char* name;
    // A plain function pointer, so the lambda of a row can capture nothing.
    void (*change)(MarketOffer&);
    bool accepted;
};

class RefusalOfOffers : public testing::TestWithParam<OfferCase> {};

TEST_P(RefusalOfOffers, AcceptsOnlyWhatMayBeStored) {
    MarketOffer offer = Valid();
    GetParam().change(offer);
    const std::string refusal = server::RefusalOf(offer);
    // The refusal is printed on a mismatch, which tells which rule turned down an offer that
    // should have passed.
    EXPECT_EQ(refusal.empty(), GetParam().accepted) << refusal;
}

// Limits are tested from both sides where it matters: a text of 4096 bytes passes and one of 4097
// does not, ten equipment sets pass and eleven do not. Strings with a NUL are built with an
// explicit length, as a bare literal would end at the NUL and the rest would never reach the rule.
// U+202E and U+009B are well-formed UTF-8, so their rows need a rule beyond the encoding check.
INSTANTIATE_TEST_SUITE_P(
    ExchangeRules, RefusalOfOffers,
    testing::Values(
        OfferCase{"TheSmallestOffer", [](MarketOffer&) {}, true},
        OfferCase{"PriceZero", [](MarketOffer& o) { o.mPrice = 0; }, false},
        OfferCase{"PriceNegative", [](MarketOffer& o) { o.mPrice = -3; }, false},
        OfferCase{"Might999", [](MarketOffer& o) { o.mMight = 999; }, false},
        OfferCase{"NegativeTier1Troops", [](MarketOffer& o) { o.mArmyT1Infantry = -1; }, false},
        OfferCase{"NegativeGold", [](MarketOffer& o) { o.mGold = -1; }, false},
        OfferCase{"NegativeTomes", [](MarketOffer& o) { o.mArchaicTome = -1; }, false},
        OfferCase{"NegativeStars", [](MarketOffer& o) { o.mStar = -1; }, false},
        OfferCase{"NegativeVipMeansNone", [](MarketOffer& o) { o.mVip = -1; }, true},
        OfferCase{"EmptyText", [](MarketOffer& o) { o.mInfo.clear(); }, false},
        OfferCase{"TextOfLinesAndTabs", [](MarketOffer& o) { o.mInfo = "Castle\n\tcheap"; }, true},
        OfferCase{"TextWithANul", [](MarketOffer& o) { o.mInfo = std::string("Cas\0tle", 7); },
                  false},
        OfferCase{"TextWithARightToLeftOverride",
                  [](MarketOffer& o) { o.mInfo = "Castle \u202Etxt.exe"; }, false},
        OfferCase{"HeroCodeWithALineFeed", [](MarketOffer& o) { o.mHeroes = "1a\n2b"; }, false},
        OfferCase{"AcademyCodeWithACsi", [](MarketOffer& o) { o.mAcademy = "\u009B31m"; }, false},
        OfferCase{"EquipmentSetWithANul",
                  [](MarketOffer& o) { o.mEquipment = "a|" + std::string("b\0", 2); }, false},
        OfferCase{"TextOfTheLimit", [](MarketOffer& o) { o.mInfo.assign(4096, 'x'); }, true},
        OfferCase{"TextOverTheLimit", [](MarketOffer& o) { o.mInfo.assign(4097, 'x'); }, false},
        OfferCase{"TextNotUtf8", [](MarketOffer& o) { o.mInfo = "caf\xE9"; }, false},
        OfferCase{"AcademyCodeOverTheLimit", [](MarketOffer& o) { o.mAcademy.assign(8193, 'a'); },
                  false},
        OfferCase{"FamiliarCodeNotUtf8", [](MarketOffer& o) { o.mFams = "\xC0\x80"; }, false},
        OfferCase{"TenEquipmentSets", [](MarketOffer& o) { o.mEquipment = "a|b|c|d|e|f|g|h|i|j"; },
                  true},
        OfferCase{"ElevenEquipmentSets",
                  [](MarketOffer& o) { o.mEquipment = "a|b|c|d|e|f|g|h|i|j|k"; }, false},
        OfferCase{"AnEquipmentSetOverTheLimit",
                  [](MarketOffer& o) { o.mEquipment = "a|" + std::string(513, 'b'); }, false}),
    CaseName());

struct TextCase {
    const char* name;
    std::string text;
    bool utf8;
};

class Utf8Texts : public testing::TestWithParam<TextCase> {};

TEST_P(Utf8Texts, AreWellFormed) {
    EXPECT_EQ(server::IsUtf8(GetParam().text), GetParam().utf8);
}

// The malformed rows break different rules: E0 80 AF spells U+002F in three bytes instead of one,
// ED A0 80 would be U+D800, and F4 90 80 80 would be U+110000, one past the last code point.
INSTANTIATE_TEST_SUITE_P(ExchangeRules, Utf8Texts,
                         testing::Values(TextCase{"Ascii", "Castle 12", true},
                                         TextCase{"TwoThreeAndFourBytes",
                                                  "\xC3\xA9 \xE4\xB8\x96 \xF0\x9F\x98\x80", true},
                                         TextCase{"LoneContinuation", "\x80", false},
                                         TextCase{"CutSequence", "\xE4\xB8", false},
                                         TextCase{"Overlong", "\xE0\x80\xAF", false},
                                         TextCase{"Surrogate", "\xED\xA0\x80", false},
                                         TextCase{"PastTheLastCodePoint", "\xF4\x90\x80\x80",
                                                  false},
                                         TextCase{"LeadByteFF", "\xFF", false}),
                         CaseName());

TEST(OfferLifetime, LiveThenKeptForItsSellerThenGone) {
    // Live for 100 seconds after the change, then kept for 30 more.
    const OfferLifetime lifetime(100, 30);
    StoredOffer offer;
    offer.changedAt = 1000;
    struct Case {
        std::int32_t now;
        bool live;
        bool kept;
        std::int32_t secondsLeft;
    };
    // Each limit is tried on its last second and the one after. At 1099 the offer has 1000 + 100 -
    // 1099 = 1 second left, at 1100 it is no longer live, and at 1130 it is no longer kept. The
    // seconds left go below zero instead of stopping there.
    for (const Case& c :
         {Case{1000, true, true, 100}, Case{1099, true, true, 1}, Case{1100, false, true, 0},
          Case{1129, false, true, -29}, Case{1130, false, false, -30}}) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(lifetime.Live(offer, c.now), c.live);
        EXPECT_EQ(lifetime.Kept(offer, c.now), c.kept);
        EXPECT_EQ(lifetime.SecondsLeftOnTheWire(offer, c.now), c.secondsLeft);
    }
    // 1130 - 100 - 30 = 1000.
    EXPECT_EQ(lifetime.KeptSince(1130), 1000) << "offers changed before this are gone";
}

} // namespace
