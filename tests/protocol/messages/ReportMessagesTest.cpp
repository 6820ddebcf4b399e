// The messages by which players report wrong data and send translations, byte for byte.
#include "MessageBytes.h"
#include "OfferBytes.h"
#include "protocol/messages/AcademyItemFix.h"
#include "protocol/messages/ExistTranslate.h"
#include "protocol/messages/Fix.h"
#include "protocol/messages/Translate.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using namespace protocol::messages;
using protocol::EnumRpc;
using protocol::Reader;

// Shows up as 0x0F in the expected bytes, which also happens to be the payload length of the
// one-character request.
constexpr std::int32_t HeroesPage = 15;
constexpr std::int32_t English = 10;
constexpr std::int32_t Russian = 30;
constexpr std::int32_t EconomyPage = 3;

TEST(Fix, TheRequestIsPageItemLanguageAndText) {
    // The header comes first: payload length 0x000F, then type 0x006B, both little-endian. The
    // length leaves out the four header bytes and counts 3 * 4 for the numbers, 2 for the text's
    // length and 1 for "x", so 15. The item -1 goes out as four FF bytes.
    const Bytes oneCharacter{0x0F, 0x00, 0x6B, 0x00, 0x0F, 0x00, 0x00, 0x00, 0xFF, 0xFF,
                             0xFF, 0xFF, 0x0A, 0x00, 0x00, 0x00, 0x01, 0x00, 0x78};
    ExpectFrame(FixRequest{HeroesPage, -1, English, "x"}, oneCharacter);
    // The text's length counts UTF-8 bytes, not letters: these seven Cyrillic letters are written
    // with a length of 14.
    ExpectFrame(
        FixRequest{20, 7, Russian, "Неверно"},
        FieldBytes().Int32(20).Int32(7).Int32(Russian).String("Неверно").Frame(EnumRpc::Fix));
    ExpectShortPayloadsRefused<FixRequest>(oneCharacter);
}

TEST(Fix, ATextTooLongForTheWireIsNotWritten) {
    protocol::Writer out;
    // The three numbers and the length prefix put 14 bytes in front of the text, so this payload
    // would need MaxStringBytes + 14. Write has to report failure and leave no partial message
    // behind. The extra parentheses keep the macro from splitting its argument at the commas
    // inside the braces.
    EXPECT_FALSE(
        (FixRequest{HeroesPage, -1, English, std::string(protocol::MaxStringBytes, 'a')}.Write(
            out)));
    EXPECT_TRUE(out.Message().empty());
}

TEST(Translate, TheRequestIsTheLineAndTheText) {
    // Payload length 0x12 is 18: twelve bytes of numbers, two of text length and four of text,
    // since each of the two letters takes two bytes in UTF-8.
    const Bytes yes{0x12, 0x00, 0x6D, 0x00, 0x1E, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                    0x00, 0x05, 0x00, 0x00, 0x00, 0x04, 0x00, 0xD0, 0x94, 0xD0, 0xB0};
    ExpectFrame(TranslateRequest{Russian, 0, 5, "Да"}, yes);
    // An empty text still writes its two-byte length of zero. 300 does not fit in one byte, so a
    // number cut to its low byte would be noticed.
    ExpectFrame(TranslateRequest{42, 10, 300, ""},
                FieldBytes().Int32(42).Int32(10).Int32(300).String("").Frame(EnumRpc::Translate));
    ExpectShortPayloadsRefused<TranslateRequest>(yes);
}

TEST(ExistTranslate, TheRequestIsTheLine) {
    const Bytes first{0x0C, 0x00, 0x6E, 0x00, 0x1E, 0x00, 0x00, 0x00,
                      0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    ExpectFrame(ExistTranslateRequest{Russian, 0, 0}, first);
    ExpectShortPayloadsRefused<ExistTranslateRequest>(first);
}

TEST(ExistTranslate, TheReplyIsTheSubmittedTextOrEmpty) {
    // A default reply is not an empty payload: the zero length of its text remains, hence a
    // payload of 2.
    ExpectFrame(ExistTranslateReply{}, {0x02, 0x00, 0x6E, 0x00, 0x00, 0x00});
    const Bytes yes{0x06, 0x00, 0x6E, 0x00, 0x04, 0x00, 0xD0, 0x94, 0xD0, 0xB0};
    ExpectFrame(ExistTranslateReply{"Да"}, yes);
    ExpectShortPayloadsRefused<ExistTranslateReply>(yes);
}

TEST(Acknowledgement, FixAndTranslateRepliesHaveNoFields) {
    EXPECT_EQ(Written(FixReply{}), (Bytes{0x00, 0x00, 0x6B, 0x00}));
    EXPECT_EQ(Written(TranslateReply{}), (Bytes{0x00, 0x00, 0x6D, 0x00}));
    Reader in;
    // One byte is left unread here, and the read must still succeed: a reply without fields
    // tolerates a payload that is not empty.
    EXPECT_TRUE(ReadPayload<FixReply>({0x01, 0x00, 0x6B, 0x00, 0xAA}, in));
    EXPECT_TRUE(ReadPayload<TranslateReply>({0x00, 0x00, 0x6D, 0x00}, in));
}

/// Level 1 of the economy page's node 0 with one prerequisite.
AcademyItemFixRequest CropRotationFix() {
    AcademyItemFixRequest fix;
    fix.pageType = EconomyPage;
    fix.value = 2.5f;
    fix.food = 900;
    fix.prerequisites = {{EconomyPage, 1, 2}};
    return fix;
}

TEST(AcademyItemFix, TheRecordComesInItsFieldOrderWithThePrerequisitesBeforeTheTechnolabes) {
    // Payload length 0x4C is 76: fourteen four-byte fields, the prerequisite count, one
    // prerequisite of three numbers and the last field, so 56 + 4 + 12 + 4. In this first part
    // 2.5f is 00 00 20 40 and 900 is 84 03 00 00.
    Bytes oneNeed{0x4C, 0x00, 0x80, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00,
                  0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x20, 0x40,
                  0x00, 0x00, 0x00, 0x00, 0x84, 0x03, 0x00, 0x00};
    // The eight number fields between the food and the prerequisite count, all left at zero.
    oneNeed.insert(oneNeed.end(), 8 * 4, 0x00);
    const Bytes tail{0x01, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x01, 0x00,
                     0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    oneNeed.insert(oneNeed.end(), tail.begin(), tail.end());
    ExpectFrame(CropRotationFix(), oneNeed);
    ExpectShortPayloadsRefused<AcademyItemFixRequest>(oneNeed);

    // The values are matched to the fields by position, so reordering the struct's members changes
    // what this test sends. They all differ, which makes two swapped fields visible in the bytes.
    AcademyItemFixRequest everyField{4,   17,  3,   1.5f, 25,  101,   102, 103,
                                     104, 105, 106, 107,  108, 86400, {},  109};
    everyField.prerequisites = {{5, 2, 1}, {29, 40, 11}};
    const FieldBytes bytes = FieldBytes()
                                 .Int32(4)
                                 .Int32(17)
                                 .Int32(3)
                                 .Float(1.5f)
                                 .Int32(25)
                                 .Int32(101)
                                 .Int32(102)
                                 .Int32(103)
                                 .Int32(104)
                                 .Int32(105)
                                 .Int32(106)
                                 .Int32(107)
                                 .Int32(108)
                                 .Int32(86400)
                                 .Int32(2)
                                 .Int32(5)
                                 .Int32(2)
                                 .Int32(1)
                                 .Int32(29)
                                 .Int32(40)
                                 .Int32(11)
                                 .Int32(109);
    ExpectFrame(everyField, bytes.Frame(EnumRpc::AcademyItemFix));
}

TEST(AcademyItemFix, ANegativePrerequisiteCountIsRefusedAndAHugeOneRunsOutOfPayload) {
    // Writes the fourteen fields before the count, then the count and a single zero. With a count
    // of 0 that zero is the last field and the record is complete. With a larger count only four
    // bytes remain, too few for one prerequisite of twelve.
    const auto withCount = [](std::int32_t count) {
        FieldBytes bytes;
        bytes.Int32(EconomyPage).Int32(0).Int32(0).Float(1.0f);
        for (int i = 0; i < 10; ++i) {
            bytes.Int32(0);
        }
        return bytes.Int32(count).Int32(0).Frame(EnumRpc::AcademyItemFix);
    };
    // The same reader serves all three reads, and the last must succeed, so a failure may not
    // carry over into the next read.
    Reader in;
    EXPECT_FALSE(ReadPayload<AcademyItemFixRequest>(withCount(-1), in));
    EXPECT_EQ(in.Error(), "prerequisite count -1");
    EXPECT_FALSE(ReadPayload<AcademyItemFixRequest>(withCount(0x7FFFFFFF), in));
    EXPECT_TRUE(in.Failed());
    EXPECT_TRUE(ReadPayload<AcademyItemFixRequest>(withCount(0), in));
}

} // namespace
